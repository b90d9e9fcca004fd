/*
 * Runs the bags of the bill machine as a sequence driven by three statics: pos1, pos2 and the run
 * counter i. start() resets them and sends for the first bag; each __playAnimeToBagPos() call then
 * parks the current bag, puts its goods into the cart and calls playAnimeToMachine() again. The
 * first two runs of that routine bring a bag, and the third plays the ending and leaves the scene.
 * The statics outlive the scene, so the reset in start() is what lets a second visit work.
 */
#include "game/market/BagToComeCt.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/department/department_kit.h"
#include "game/market/BtAction.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(BagToComeCt)

int BagToComeCt::i = 0;
bool BagToComeCt::pos1 = false;
bool BagToComeCt::pos2 = false;

void BagToComeCt::describe(engine::ClassBuilder<BagToComeCt>& c) {
    c.field("orderOfObject", &BagToComeCt::orderOfObject);
    c.field("bagAnime", &BagToComeCt::bagAnime);
    c.field("BtActionToDoSTuffAAAA", &BagToComeCt::BtActionToDoSTuffAAAA);
    c.field("Ac", &BagToComeCt::Ac);
    c.field("As", &BagToComeCt::As);
    c.field("partyEff", &BagToComeCt::partyEff);
    c.field("ScaleChagnge", &BagToComeCt::ScaleChagnge);
    c.field("DestroyD", &BagToComeCt::DestroyD);
    c.field("obj", &BagToComeCt::obj);
    c.field("LevelName", &BagToComeCt::LevelName);
    c.operation("__playAnimeToBagPos", &BagToComeCt::__playAnimeToBagPos);
    c.operation("playAnimeToMachine", &BagToComeCt::playAnimeToMachine);
}

// Kinds count from 1 and bagAnime from 0, so callers subtract 1: kind 3 is bag 2. The 0 for an
// unknown kind becomes -1, which bag() turns into null.
int BagToComeCt::item(std::size_t index) const {
    const SwitchObjectActive* holder = orderOfObject.get();
    return holder && index < holder->array2.size() ? holder->array2[index] : 0;
}

engine::Animator* BagToComeCt::bag(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bagAnime.size()) return nullptr;
    return bagAnime[static_cast<std::size_t>(index)].get();
}

// The order has to be filled before this runs, because item(0) is read here at once and not after
// the routine's wait.
void BagToComeCt::start() {
    pos1 = pos2 = false;
    i = 0;
    if (!orderOfObject) market::report(*this, "BagToComeCt", "orderOfObject is not set");
    world().log().write(std::to_string(item(0)));
    playAnimeToMachine(item(0) - 1);
}

void BagToComeCt::playAnimeToMachine(int x) {
    start_routine(WaitAndPlayB(x), "WaitAndPlayB");
}

engine::Routine BagToComeCt::WaitAndPlayB(int x) {
    co_await engine::wait_seconds(0.4f);
    // Here i is the number of earlier runs: 0 and 1 bring a bag, 2 falls through to the ending.
    // The ending does not use x, so the index passed after the second sticker has no effect.
    if (i < 2) {
        if (engine::Animator* b = bag(x))
            b->play("ToMachine");
        else
            market::report(*this, "BagToComeCt", "no bag at index " + std::to_string(x));
        // Counted even when the bag was missing, so the sequence still reaches its ending.
        ++i;
        co_return;
    }
    // The clip is picked now but heard 3 seconds later, 2 seconds into the party. Counted from the
    // call, the party starts at 1.4 s, the clip at 3.4 s and the exit at 6.4 s.
    if (As && !Ac.empty())
        As->clip =
            Ac[static_cast<std::size_t>(world().random().range(0, static_cast<int>(Ac.size())))];
    co_await engine::wait_seconds(1);
    if (partyEff) partyEff->set_active(true);
    department::celebrate(world());
    co_await engine::wait_seconds(2);
    if (As) As->play();
    co_await engine::wait_seconds(3);
    for (const engine::Ref<engine::Object>& gone : DestroyD)
        if (engine::Object* o = gone.get()) world().destroy(*o);
    department::leave_for_floor(world(), obj.get(), LevelName);
}

// The goods are read off the bag itself: its own sprite and the clip of its own audio source. If
// either component is missing, null is passed on in its place.
void BagToComeCt::send_on(int tag, const char* place) {
    engine::Animator* b = bag(tag - 1);
    if (!b) return market::report(*this, "BagToComeCt", "no bag for kind " + std::to_string(tag));
    b->set_bool(place, true);
    const auto* picture = b->object().get_component<engine::SpriteRenderer>();
    const auto* voice = b->object().get_component<engine::AudioSource>();
    fn_passToCart(picture ? picture->sprite : nullptr, voice ? voice->clip : nullptr, 0.5f);
}

// The first call fills place 1, the second place 2, and a later one does nothing. Each flag is set
// before the bag is looked up, so a missing bag still uses up its turn.
void BagToComeCt::__playAnimeToBagPos(int tag) {
    if (!pos1) {
        pos1 = true;
        send_on(tag, "MoveTo1");
        playAnimeToMachine(item(1) - 1);
        BtAction::boo = true;
        if (!BtActionToDoSTuffAAAA)
            market::report(*this, "BagToComeCt", "BtActionToDoSTuffAAAA is not set");
    } else if (!pos2) {
        // The buttons are not reopened here as they are in the first branch: both kinds have been
        // billed, and only the ending is left.
        pos2 = true;
        send_on(tag, "MoveTo2");
        playAnimeToMachine(item(1) - 1);
        for (const engine::Ref<engine::Object>& button : ScaleChagnge)
            if (engine::Object* o = button.get())
                if (auto* anim = o->get_component<engine::Animator>()) anim->set_enabled(false);
    }
}

void BagToComeCt::fn_passToCart(const engine::Sprite* spr, const engine::AudioClip* aud,
                                float size) {
    // Without a trip (the market opened on its own) the add logs why; the bags go on.
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, LevelName);
}
