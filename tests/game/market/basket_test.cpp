// The market's stands and baskets by touch: only listed kinds drag, two per basket then
// refusal, the refill and the stand that has sold out, the wrong-pick cross, the drag block
// and the display baskets.
#include "engine/audio/audio_source.h"
#include "game/market/BasketControl.h"
#include "game/market/BasketMoving.h"
#include "game/market/CrossMarkController.h"
#include "game/market/PlaySoundndMovVeg.h"
#include "game/market/VegDrag.h"
#include "tests/game/market/market_fixture.h"
#include "tests/support/harness.h"

namespace market_test {
namespace {

class MarketBaskets : public MarketScene {};

TEST_F(MarketBaskets, ABasketTakesTwoWhereverReleasedAndSendsTheThirdBack) {
    auto& basket = store.component<BasketControl>(basket_for(first));
    // Released far from the basket, at the top of the screen: it is taken all the same.
    const engine::Vec2 from = store.screen_point(veg(first, 0));
    store.drag_between(from, {from.x, from.y + 40});
    h().run_seconds(1);
    engine::Object& one = store.object(veg(first, 0));
    EXPECT_EQ(one.parent(), &basket.object());
    EXPECT_EQ(one.get_component<engine::SpriteRenderer>()->sorting_order, 1);
    EXPECT_LT((one.position().xy() - basket.endPos2->position().xy()).length(), 0.01f);
    EXPECT_EQ(SpawnVegList::item1, first) << "one in the basket is not yet bought";
    EXPECT_GE(h().times_played("audio/market/drop.ogg"), 1);
    pick(first, 1);
    h().run_seconds(1);
    engine::Object& two = store.object(veg(first, 1));
    EXPECT_EQ(two.get_component<engine::SpriteRenderer>()->sorting_order, 0);
    EXPECT_LT((two.position().xy() - basket.endPos3->position().xy()).length(), 0.01f);
    EXPECT_EQ(SpawnVegList::item1, SpawnVegList::collected);
    // Bought: the third of that kind no longer drags and stays put.
    pick(first, 2);
    engine::Object& third = store.object(veg(first, 2));
    // Near its place (the stand's ease back still scales it a little), never dragged off.
    EXPECT_LT((third.position() - third.get_component<VegDrag>()->initPos).length(), 0.1f);
    EXPECT_EQ(third.parent()->name(), "stand_" + std::to_string(first));
    EXPECT_TRUE(basket.CLock && basket.BLock);
    // A full basket refuses even a listed vegetable: it goes back to where it stood.
    engine::Object& spare = store.object(veg(second, 0));
    spare.get_component<VegDrag>()->Bc = &basket;
    pick(second, 0);
    // Back where it stood when its stand started (the stand's pulse may have moved it since).
    const engine::Vec3 home = spare.get_component<VegDrag>()->initPos;
    EXPECT_EQ(spare.position().x, home.x);
    EXPECT_EQ(spare.position().y, home.y);
    EXPECT_FALSE(spare.get_component<VegDrag>()->locked);
}

TEST_F(MarketBaskets, ARefillGrowsInTenFramesAndASoldOutStandSaysSoWithoutTheCross) {
    pick(first, 0);
    engine::Object& stand = store.object("stand_" + std::to_string(first));
    engine::Object* refill = nullptr;
    for (const auto& c : stand.children())
        if (c->name() == "veg_template(Clone)") refill = c.get();
    ASSERT_NE(refill, nullptr);
    EXPECT_EQ(refill->tag(), std::to_string(first));
    int grown_after = 0;
    while (refill->transform.scale.x < 1 && grown_after < 30) {
        h().step();
        ++grown_after;
    }
    EXPECT_EQ(grown_after, 10);
    EXPECT_EQ(refill->transform.scale.z, 0);
    pick(first, 1);
    auto& cross = store.component<CrossMarkController>("stand_" + std::to_string(first));
    EXPECT_TRUE(cross.bought());
    h().run_seconds(2);
    store.tap(veg(first, 2));
    h().step();
    EXPECT_EQ(h().times_played("audio/market/bought_this.ogg"), 1);
    EXPECT_EQ(h().times_played("audio/market/not_on_list.ogg"), 0);
    EXPECT_FALSE(cross.cross->is_in_state("Sc"));
}

TEST_F(MarketBaskets, AnUnlistedKindCrossesOnceInItsPauseAndStaysPut) {
    const int wrong = unlisted();
    const engine::Vec3 at = store.object(veg(wrong, 0)).position();
    store.drag(veg(wrong, 0), basket_for(wrong));
    h().step();
    EXPECT_EQ(store.object(veg(wrong, 0)).position().x, at.x);
    auto& cross = store.component<CrossMarkController>("stand_" + std::to_string(wrong));
    EXPECT_TRUE(cross.cross->is_in_state("Sc"));
    store.tap(veg(wrong, 1));  // within 1.5 s: ignored
    h().run_seconds(1.6f);
    store.tap(veg(wrong, 1));
    h().step();
    EXPECT_EQ(h().times_played("audio/market/not_on_list.ogg"), 2);
    EXPECT_FALSE(SpawnVegList::item1 == SpawnVegList::collected);
}

TEST_F(MarketBaskets, TheDragBlockHoldsForAMomentAfterEachDropAndNeverInverts) {
    pick(first, 0);
    EXPECT_TRUE(MasterControl::BlockForMoment);
    const engine::Vec3 at = store.object(veg(second, 0)).position();
    store.drag(veg(second, 0), basket_for(second));  // inside the block: nothing moves
    EXPECT_EQ(store.object(veg(second, 0)).position().x, at.x);
    EXPECT_FALSE(store.object(veg(second, 0)).get_component<VegDrag>()->locked);
    h().run_seconds(VegDrag::blockSeconds);
    EXPECT_FALSE(MasterControl::BlockForMoment);
    // Taps that drag nothing, and a second setting, leave it set or clear, never flipped.
    store.tap_at({5, 5});
    h().step();
    EXPECT_FALSE(MasterControl::BlockForMoment);
    auto& master = store.component<MasterControl>("veg_ctrl");
    master.SetCartBlock();
    master.SetCartBlock();
    EXPECT_TRUE(master.RetCartBlockState());
    master.ClearCartBlock();
    pick(second, 0);
    h().run_seconds(1);
    EXPECT_TRUE(store.object(veg(second, 0)).get_component<VegDrag>()->locked);
}

TEST_F(MarketBaskets, TheTakenKindsDisplayBasketRisesToItsMarkAndOthersSink) {
    auto& down = store.component<BasketMoving>("mini_" + std::to_string(second));
    pick(second, 0);
    ASSERT_TRUE(store.run_until(
        "the first basket is up", [&] { return !down.toTop; }, frames(5)));
    pick(first, 0);
    auto& up = store.component<BasketMoving>("mini_" + std::to_string(first));
    EXPECT_TRUE(up.toTop);
    EXPECT_TRUE(down.toBottom);
    ASSERT_TRUE(store.run_until(
        "the basket is up", [&] { return !up.toTop; }, frames(5)));
    EXPECT_EQ(up.object().position().y, store.object("top").position().y);
    ASSERT_TRUE(store.run_until(
        "the other is down", [&] { return !down.toBottom; }, frames(5)));
    EXPECT_EQ(down.object().position().y, store.object("bottom").position().y);
    // Told to rise while already there, it is put at the mark on the next frame and stops.
    up.GoUpOrDown(1);
    h().step();
    EXPECT_FALSE(up.toTop);
    EXPECT_EQ(up.object().position().y, store.object("top").position().y);
    up.GoUpOrDown(7);
    EXPECT_FALSE(up.toTop || up.toBottom);
}

TEST(MarketSounds, AKindOutsideOneToEightPlaysNothingAndIsLogged) {
    testing_support::Harness h;
    engine::Object& o = h->create_object("sounds");
    auto* sounds = o.add_component<PlaySoundndMovVeg>();
    sounds->As = o.add_component<engine::AudioSource>();
    sounds->Ac.assign(8, h->assets().clip("audio/market/carrot.ogg"));
    for (int kind : {0, 9, 90}) sounds->PlayTheSound(kind);
    h.step();
    EXPECT_EQ(h.times_played("audio/market/carrot.ogg"), 0);
    EXPECT_TRUE(h.logged("market: PlaySoundndMovVeg on /sounds: no sound for kind 90"));
    sounds->PlayTheSound(1);
    h.step();
    EXPECT_EQ(h.times_played("audio/market/carrot.ogg"), 1);
}

TEST(MarketCross, AnEmptyClipListOrNoSourceIsLoggedAndNothingBreaks) {
    testing_support::Harness h;
    engine::Object& o = h->create_object("stand");
    auto* cross = o.add_component<CrossMarkController>();
    h.step();
    cross->CrossAnimationPlay();
    EXPECT_TRUE(h.logged("market: CrossMarkController on /stand: As is not set"));
    cross->As = o.add_component<engine::AudioSource>();
    h.run_seconds(1.6f);
    cross->CrossAnimationPlay();
    EXPECT_TRUE(h.logged("no wrong-pick clips"));
}

}  // namespace
}  // namespace market_test

namespace market_test {
namespace {

TEST_F(MarketBaskets, TwoTakenAtOnceBothReachTheirPlacesInTheBasket) {
    auto& basket = store.component<BasketControl>(basket_for(first));
    engine::Object& one = store.object(veg(first, 0));
    engine::Object& two = store.object(veg(first, 1));
    // The second is taken while the first is still on its way.
    ASSERT_TRUE(basket.IsNearBasketAndEmpty(&one, 0));
    h().step();
    ASSERT_TRUE(basket.IsNearBasketAndEmpty(&two, 0));
    h().run_seconds(1.5f);
    EXPECT_LT((one.position().xy() - basket.endPos2->position().xy()).length(), 0.01f);
    EXPECT_LT((two.position().xy() - basket.endPos3->position().xy()).length(), 0.01f);
    EXPECT_EQ(basket.ObjX.get(), nullptr) << "nothing left flying";
}

TEST_F(MarketBaskets, ACancelledTouchSendsTheDraggedVegetableHomeAndFilesNothing) {
    engine::Object& held = store.object(veg(first, 0));
    const engine::Vec3 home = held.get_component<VegDrag>()->initPos;
    const engine::Vec2 from = store.screen_point(held);
    const engine::Vec2 over = store.screen_point(basket_for(first));
    h().touch_begin(from);
    h().step();
    for (int k = 1; k <= 6; ++k) {
        h().touch_move(from + (over - from) * (k / 6.0f));
        h().step();
    }
    ASSERT_GT((held.position() - home).length(), 0.5f) << "it follows the finger";
    h().touch_cancel(over);
    h().step(2);
    EXPECT_EQ(held.position().x, home.x);
    EXPECT_EQ(held.position().y, home.y);
    EXPECT_EQ(held.parent()->name(), "stand_" + std::to_string(first));
    EXPECT_FALSE(store.component<BasketControl>(basket_for(first)).CLock);

    // The next touch, a tap on empty floor, files nothing either; the next drag works.
    store.tap_at({5, 5});
    h().step(2);
    EXPECT_FALSE(store.component<BasketControl>(basket_for(first)).CLock);
    pick(first, 1);
    h().run_seconds(1);
    EXPECT_EQ(store.object(veg(first, 1)).parent()->name(), basket_for(first));
    EXPECT_EQ(held.parent()->name(), "stand_" + std::to_string(first));
}

}  // namespace
}  // namespace market_test
