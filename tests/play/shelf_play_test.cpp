// A whole shopping stretch through touches only: from the title to the floor, into the toys
// department and back, into the daily products department and back, with a wrong tap and a
// repeated tap in each, then what the floor shows of it: the goods in the cart, falling in
// once, and the finished departments greyed at the end of the menu list.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/store_driver.h"

namespace {

constexpr std::uint32_t seed = 2;  // from the title, lists both shelf departments
constexpr const char* floor_scene = "Cart_Selection+MainLevel";

struct Visit {
    const char* door;
    const char* scene;
    bool daily;  // the cart size is the good's shelf scale x 1.3, not 2
};
const Visit toys{"Level--6---TOYS100", "Level_Toys", false};
const Visit daily{"General_Products", "Level_DailyProducts", true};

// What a department handed over, as the test saw it on the shelf.
struct Picked {
    const engine::Sprite* sprite;
    float size;
    const engine::AudioClip* voice;
};

engine::Object* child_named(engine::Object& parent, std::string_view name) {
    for (const auto& c : parent.children())
        if (c->name() == name) return c.get();
    return nullptr;
}

class Child : public testing_support::StoreDriver {
  public:
    Child() : StoreDriver(seed) {}
    testing_support::Harness& h() { return harness(); }
    engine::World& w() { return world(); }

    const engine::Sprite* sprite_of(engine::Object& o) {
        auto* r = o.get_component<engine::SpriteRenderer>();
        return r ? r->sprite : nullptr;
    }
    float cart_x() { return object("Player_Trolly").position().x; }
    scr_level_ctrl& trip() {
        scr_level_ctrl* t = scr_level_ctrl::find(w());
        if (!t) throw std::runtime_error("no trip controller");
        return *t;
    }
    const lvlDetails* record(std::string_view level) {
        for (const lvlDetails& d : trip().lvl_details)
            if (scr_level_ctrl::level_name_of(d) == level) return &d;
        return nullptr;
    }

    void walk_near(float x) {
        for (int i = 0; i < 10 && std::fabs(cart_x() - x) > 3.5f; ++i) {
            tap(cart_x() < x ? "Button_R" : "Button_L");
            harness().run_seconds(1.5f);
        }
    }
    std::size_t sounds_so_far() { return harness().backend().played().size(); }
    int played_since(std::size_t mark, std::string_view clip) {
        int n = 0;
        const auto& played = harness().backend().played();
        for (std::size_t i = mark; i < played.size(); ++i) n += played[i].clip == clip;
        return n;
    }
    std::size_t floor_entered_at = 0;  // sounds played before the latest return to the floor
};

// One visit: walk to the door, tap it, play the shelf with one wrong and one repeated tap,
// finish, and ride the loader back. `picked` gets the two goods in list order.
void play_department(Child& c, const Visit& v, std::vector<Picked>& picked) {
    SCOPED_TRACE(v.scene);
    c.walk_near(c.object(v.door).position().x);
    const int door_x = engine::round_half_even(c.object(v.door).position().x);
    c.tap(v.door);
    if (!c.run_until(
            "the door leads into the department", [&] { return c.in_scene(v.scene); },
            testing_support::frames(6)))
        return;
    c.h().step(2);
    EXPECT_EQ(c.h()->settings().get_string("player_x"), std::to_string(door_x));
    const std::string facing = c.h()->settings().get_string("player_scale");

    // The list's two own rows show the goods to find; the shelf goods are matched by picture.
    std::vector<engine::Object*> goods;
    for (const char* row : {"row_0", "row_1"}) {
        const engine::Sprite* wanted = c.sprite_of(*child_named(c.object(row), "item"));
        for (const auto& good : c.object("btn").children())
            if (c.sprite_of(*good) == wanted) goods.push_back(good.get());
    }
    if (goods.size() != 2) {
        ADD_FAILURE() << "the list rows do not name two shelf goods";
        return;
    }
    EXPECT_NE(goods[0], goods[1]);
    engine::Object* other = nullptr;
    for (const auto& good : c.object("btn").children())
        if (good.get() != goods[0] && good.get() != goods[1]) other = good.get();

    // The other five departments of the trip are listed below, ticked when already finished.
    int listed_others = 0, ticked_others = 0, finished_others = 0;
    for (const lvlDetails& d : c.trip().lvl_details) finished_others += d.active && d.finish;
    for (const char* panel : {"panel_2", "panel_3", "panel_4", "panel_5", "panel_6"}) {
        engine::Object& p = c.object(panel);
        if (!p.active_in_hierarchy()) continue;
        ++listed_others;
        const engine::Sprite* shown = c.sprite_of(*child_named(p, "slot"));
        const lvlDetails* listed = nullptr;
        for (const lvlDetails& d : c.trip().lvl_details)
            if (d.active && d.img == shown) listed = &d;
        ASSERT_NE(listed, nullptr) << panel << " shows no department of the trip";
        EXPECT_NE(scr_level_ctrl::level_name_of(*listed), v.door) << panel;
        engine::Object* check = nullptr;
        for (const auto& ch : p.children())
            if (ch->name().rfind("check_", 0) == 0) check = ch.get();
        EXPECT_EQ(check->get_component<engine::SpriteRenderer>()->enabled(), listed->finish)
            << panel;
        ticked_others += listed->finish;
    }
    EXPECT_EQ(listed_others, 5);
    EXPECT_EQ(ticked_others, finished_others);

    // A good that is not on the list: a cross over it and its sound, nothing flies.
    const std::size_t before_wrong = c.sounds_so_far();
    c.tap(*other);
    const int crosses =
        c.played_since(before_wrong,
                       c.object("wrong").get_component<engine::AudioSource>()->clip->path) +
        c.played_since(before_wrong,
                       c.object("wrong1").get_component<engine::AudioSource>()->clip->path);
    EXPECT_GE(crosses, 1) << "no cross sound";
    EXPECT_EQ(c.sounds_so_far(), before_wrong + 1);
    const bool cross_on_good = c.object("wrong").position().xy() == other->position().xy() ||
                               c.object("wrong1").position().xy() == other->position().xy();
    EXPECT_TRUE(cross_on_good);
    EXPECT_EQ(c.sprite_of(c.object("img")), nullptr) << "a wrong good flew";
    c.h().run_seconds(1.2f);
    EXPECT_EQ(c.object("wrong").position().x, -50);
    EXPECT_EQ(c.object("wrong1").position().x, -50);

    // The first good flies to the middle and into its row, which gets its tick.
    auto ticked = [&](int row) {
        return c.object("tick_" + std::to_string(row))
            .get_component<engine::SpriteRenderer>()
            ->enabled();
    };
    for (int row = 0; row < 2; ++row) {
        engine::Object& good = *goods[static_cast<std::size_t>(row)];
        picked.push_back({c.sprite_of(good), v.daily ? good.transform.scale.x * 1.3f : 2.0f,
                          good.get_component<engine::AudioSource>()->clip});
        const int voice = c.h().times_played(picked.back().voice->path);
        c.tap(good);
        EXPECT_EQ(c.h().times_played(picked.back().voice->path), voice + 1);
        EXPECT_EQ(c.sprite_of(c.object("img")), picked.back().sprite) << "row " << row;
        if (row == 1) break;
        c.run_until(
            "row 0 is ticked", [&] { return ticked(0); }, testing_support::frames(12));
        EXPECT_FALSE(ticked(1));

        // Tapped again once picked: "alreadyBot" and nothing else.
        const std::size_t before = c.sounds_so_far();
        c.tap(good);
        c.h().step(10);
        const auto& played = c.h().backend().played();
        ASSERT_EQ(played.size(), before + 1)
            << "a picked good tapped again played more than one sound";
        EXPECT_EQ(played.back().clip,
                  c.object("alreadyBot").get_component<engine::AudioSource>()->clip->path);
        EXPECT_EQ(c.sprite_of(c.object("img")), nullptr) << "a picked good flew again";
        EXPECT_FALSE(ticked(1));
    }

    // The second row: the party, then the loader takes the child back to the floor.
    const std::string party_clip =
        c.object("aud_party").get_component<engine::AudioSource>()->clip->path;
    const int party = c.h().times_played(party_clip);
    c.run_until(
        "row 1 is ticked", [&] { return ticked(1); }, testing_support::frames(12));
    c.run_until(
        "the party sounds", [&] { return c.h().times_played(party_clip) > party; },
        testing_support::frames(2));
    c.floor_entered_at = c.sounds_so_far();
    if (!c.run_until(
            "the loader takes the child back to the floor", [&] { return c.in_scene(floor_scene); },
            testing_support::frames(12)))
        return;
    c.h().step();  // the floor's objects start

    // The cart stands where it stopped at the door, facing the same way.
    engine::Object& cart = c.object("Player_Trolly");
    EXPECT_TRUE(cart.active_in_hierarchy());
    EXPECT_FALSE(c.object("Front_Player").active_in_hierarchy());
    EXPECT_EQ(cart.position().x, door_x);
    EXPECT_FLOAT_EQ(cart.position().y, -3.5f);
    EXPECT_EQ(std::to_string(static_cast<int>(cart.transform.scale.x)), facing);
}

// The cart's goods slots in hierarchy order.
std::vector<engine::Object*> cart_slots(Child& c) {
    std::vector<engine::Object*> slots;
    for (auto* fall :
         c.object("Player_Trolly").get_components_in_children<engine::SpriteRenderer>())
        if (fall->object().name() == "item") slots.push_back(&fall->object());
    return slots;
}

// Watches the slots from the floor's first frame: a good new since the last visit starts
// above its slot and drops to the slot with a puff and a plop; a good seen before rests.
void expect_goods_fall(Child& c, const std::vector<const engine::Sprite*>& shown,
                       std::size_t new_from) {
    std::vector<engine::Object*> slots = cart_slots(c);
    ASSERT_GE(slots.size(), shown.size());
    std::vector<float> last(slots.size());
    std::vector<bool> puffed(slots.size(), false);
    for (std::size_t s = 0; s < shown.size(); ++s) {
        EXPECT_EQ(c.sprite_of(*slots[s]), shown[s]) << "slot " << s;
        last[s] = slots[s]->transform.position.y;
        if (s < new_from) {
            EXPECT_EQ(last[s], 0) << "a good seen before fell again, slot " << s;
        } else {
            EXPECT_GT(last[s], 1) << "a new good did not start above its slot, slot " << s;
        }
    }
    // Long enough for the highest drop of the cart's slots at 10 slot units a second.
    for (int frame = 0; frame < 150; ++frame) {
        c.h().step();
        for (std::size_t s = new_from; s < shown.size(); ++s) {
            const float y = slots[s]->transform.position.y;
            if (last[s] > 0) {
                EXPECT_LT(y, last[s]) << "slot " << s << " frame " << frame;
            }
            last[s] = y;
            if (slots[s]->get_component<engine::ParticleSystem>()->is_playing()) puffed[s] = true;
        }
    }
    for (std::size_t s = 0; s < shown.size(); ++s) {
        const float step = 10 * testing_support::Harness::frame_time;
        EXPECT_LE(slots[s]->transform.position.y, 0) << "slot " << s;
        EXPECT_GT(slots[s]->transform.position.y, -step) << "slot " << s;
        if (s >= new_from) {
            EXPECT_TRUE(puffed[s]) << "no puff in slot " << s;
        }
    }
    const std::string plop = slots.front()->get_component<engine::AudioSource>()->clip->path;
    EXPECT_EQ(c.played_since(c.floor_entered_at, plop), static_cast<int>(shown.size() - new_from))
        << "one plop per new good";
    for (std::size_t s = shown.size(); s < slots.size(); ++s)
        EXPECT_EQ(c.sprite_of(*slots[s]), nullptr) << "slot " << s;
}

TEST(ShelfPlay, BothShelfDepartmentsFromTheFloorAndBack) {
    Child c;
    ASSERT_TRUE(c.h()->scenes().load_now("0_PlayGameScene"));
    c.h().step();
    c.tap("btn_play");
    ASSERT_TRUE(c.run_until(
        "play opens the floor", [&] { return c.in_scene(floor_scene); },
        testing_support::frames(10)));
    c.h().step();
    ASSERT_TRUE(c.record(toys.door) && c.record(toys.door)->active)
        << "seed no longer lists the toys";
    ASSERT_TRUE(c.record(daily.door) && c.record(daily.door)->active)
        << "seed no longer lists daily products";

    c.tap("Cart_1");
    ASSERT_TRUE(c.object("Player_Trolly").active_in_hierarchy());
    ASSERT_TRUE(c.run_until(
        "the shopping list goes away", [&] { return c.object("Button_R").active_in_hierarchy(); },
        testing_support::frames(8)));

    std::vector<Picked> goods;
    play_department(c, toys, goods);
    ASSERT_EQ(goods.size(), 2u);
    ASSERT_TRUE(c.in_scene(floor_scene));
    expect_goods_fall(c, {goods[0].sprite, goods[1].sprite}, 0);

    std::vector<Picked> more;
    play_department(c, daily, more);
    ASSERT_EQ(more.size(), 2u);
    ASSERT_TRUE(c.in_scene(floor_scene));
    goods.insert(goods.end(), more.begin(), more.end());
    std::vector<const engine::Sprite*> pictures;
    for (const Picked& p : goods) pictures.push_back(p.sprite);
    const std::size_t slot_count = cart_slots(c).size();
    if (pictures.size() > slot_count) pictures.resize(slot_count);
    expect_goods_fall(c, pictures, 2);
    EXPECT_GE(slot_count, goods.size()) << "the cart has no slot for every good";

    // The trip holds the four goods in the order they were ticked.
    const std::vector<CartItem>& cart = c.trip().cart_item;
    ASSERT_EQ(cart.size(), 4u);
    for (std::size_t i = 0; i < cart.size(); ++i) {
        EXPECT_EQ(cart[i].img, goods[i].sprite) << "good " << i;
        EXPECT_FLOAT_EQ(cart[i].size, goods[i].size) << "good " << i;
        EXPECT_EQ(cart[i].aud, goods[i].voice) << "good " << i;
    }
    for (const lvlDetails& d : c.trip().lvl_details) {
        const std::string_view level = scr_level_ctrl::level_name_of(d);
        EXPECT_EQ(d.finish, level == toys.door || level == daily.door) << d.name;
    }

    // The menu list: the four unfinished departments, then the two finished ones in grey.
    std::vector<const lvlDetails*> expected;
    for (bool finished : {false, true})
        for (const lvlDetails& d : c.trip().lvl_details)
            if (d.active && d.finish == finished) expected.push_back(&d);
    ASSERT_EQ(expected.size(), 6u);
    const engine::Color grey{90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        engine::Object& entry = c.object("entry_" + std::to_string(i + 1));
        auto* pic = child_named(entry, "pic")->get_component<engine::Image>();
        EXPECT_EQ(pic->sprite, expected[i]->img) << entry.name();
        EXPECT_EQ(pic->color == grey, expected[i]->finish) << entry.name();
        EXPECT_EQ(entry.get_component<engine::Image>()->color == grey, expected[i]->finish)
            << entry.name();
    }
}

}  // namespace
