/*
 * Builds a fully wired kitchen in one constructor, runs a single frame and then leaves the test to
 * act on it. Objects are made in dependency order: the chooser and the dish area come first
 * because the groups point at both, then the camera and hint button that the controllers share.
 * Tests reach a piece by dish, group and piece number, move it with simulated touches and let time
 * pass through the harness. The objects live in the harness's world, so the raw pointers kept here
 * are only handles into it.
 */
#pragma once
// A small kitchen built in code: the dish chooser, the three dish controllers, each dish's
// ingredient groups of three pieces in a row, the hint tabs and a dish to drop on. There is
// no camera, so screen pixels are world units: pieces sit at simple coordinates.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/kitchen/DectAterTimer.h"
#include "game/kitchen/HotdogController.h"
#include "game/kitchen/IngredientsActivate.h"
#include "game/kitchen/IsTouchAble.h"
#include "game/kitchen/PizzaController.h"
#include "game/kitchen/SandwichController.h"
#include "game/kitchen/TouchAndDragFood.h"
#include "tests/support/harness.h"

namespace kitchen_test {

inline constexpr const char* piece_clip = "audio/ui/tap.ogg";
inline constexpr const char* name_clip = "audio/shelf/well_done.ogg";
inline constexpr const char* not_this_one = "audio/shelf/wrong.ogg";

// States every animator of the fixture may be asked for; "x" and "Bt" fall back to "idle".
inline constexpr const char* any_state_controller = R"({
  "parameters": {"In": false, "Phase2": false},
  "default_state": "idle",
  "states": [{"name": "idle", "duration": 0.1}, {"name": "x", "duration": 0.5},
             {"name": "Bt", "duration": 0.5}, {"name": "1", "duration": 0.5},
             {"name": "2", "duration": 0.5}, {"name": "3", "duration": 0.5},
             {"name": "BFI", "duration": 2}],
  "transitions": [{"from": "x", "to": "idle"}, {"from": "Bt", "to": "idle"}]
})";

// The mode ties a dish's parts together: it keys groups_of, ends the base's name and picks the
// controller. For the sandwich, completion is one more than steps, since 7 dragged groups plus the
// top bread make 8; the other two dishes finish on their last group.
struct Dish {
    int mode;
    const char* hint_tab;
    int steps;        // groups dragged
    int completion;   // the step counter once finished
    bool extra_step;  // the sandwich's top bread
};

inline const Dish sandwich{1, "HintTabSandwich", 7, 8, true};
inline const Dish hotdog{2, "HintTabHotDog", 2, 2, false};
inline const Dish pizza{3, "HintTabPizza", 6, 6, false};

class Kitchen {
  public:
    // `groups_short_by`: the dish's group array holds that many groups fewer than its steps.
    explicit Kitchen(std::uint32_t seed = 1, int groups_short_by = 0) : h(seed) {
        // Registered before the first animated() call, which refers to the controller by this
        // path.
        w().service<engine::Animators>().add_controller("anim/test_any.json", any_state_controller);
        chooser = root("chooser").add_component<IngredientsActivate>();
        dish_area = &root("dish");
        dish_area->transform.position = {500, 300, 0};
        auto* box = dish_area->add_component<engine::BoxCollider2D>();
        // Centred on (500, 300), the box reaches left to x = 400. The rightmost pieces end at x =
        // 240, so no piece starts on the dish, even with the group's drop margin of 10.
        box->set_size({200, 100});
        box->set_is_trigger(true);

        camera = animated(root("camera"));
        hint_button = root("hint_button").add_component<DectAterTimer>();
        animated(hint_button->object());
        hint_button->theThingToAnimate = animated(root("hint_panel"));

        // The order here gives bases and hint_tabs their indices: mode 1 lands at 0, mode 2 at 1
        // and mode 3 at 2. The chooser's base fields below rely on it.
        for (const Dish* d : {&sandwich, &hotdog, &pizza}) {
            engine::Object& base = root(std::string("base_") + std::to_string(d->mode));
            // Switched off before its groups are added. The three dishes place their pieces on the
            // same coordinates, so a test should have just one base active when it touches a
            // piece.
            base.set_active(false);
            bases.push_back(&base);
            std::vector<engine::Ref<IsTouchAble>> made;
            for (int g = 0; g < d->steps; ++g) made.emplace_back(group(base, *d, g));
            groups_of[d->mode] = made;
            hint_tabs.push_back(hint_tab(*d));
        }
        // Works on a copy: the groups trimmed from the end still exist under the base and stay in
        // groups_of. Keep groups_short_by between 0 and 2, because the hotdog has only two groups
        // and the subtraction is unsigned.
        auto short_of = [&](int mode) {
            auto v = groups_of[mode];
            v.resize(v.size() - static_cast<std::size_t>(groups_short_by));
            return v;
        };
        auto& sc = root("sandwich_ctrl");
        sandwich_ctrl = sc.add_component<SandwichController>();
        sandwich_ctrl->sandwichGroup = short_of(1);
        top_bread = animated(root("top_bread"));
        sandwich_ctrl->TopBread = top_bread;
        hotdog_ctrl = root("hotdog_ctrl").add_component<HotdogController>();
        hotdog_ctrl->hotdogGroup = short_of(2);
        pizza_ctrl = root("pizza_ctrl").add_component<PizzaController>();
        pizza_ctrl->pizzaGroups = short_of(3);
        // The element type is spelled out because the three pointers have different types, from
        // which a plain braced list could not deduce a common one.
        for (DishController* c :
             std::initializer_list<DishController*>{sandwich_ctrl, hotdog_ctrl, pizza_ctrl}) {
            c->CameraAn = camera;
            c->DectAterTimer = hint_button;
        }
        chooser->sandwichBase = bases[0];
        chooser->hotdogBase = bases[1];
        chooser->pizzaBase = bases[2];
        chooser->sandwichController = sandwich_ctrl;
        chooser->hotdogController = hotdog_ctrl;
        chooser->pizzaController = pizza_ctrl;
        for (int b = 0; b < 5; ++b) {
            engine::Object& o = root("box" + std::to_string(b + 1));
            o.set_active(false);
            plain_boxes.push_back(&o);
        }
        chooser->box1 = plain_boxes[0];
        chooser->box2 = plain_boxes[1];
        chooser->box3 = plain_boxes[2];
        chooser->box4 = plain_boxes[3];
        chooser->box5 = plain_boxes[4];
        // These three fields are lists, unlike box1 to box5. They get 2, 3 and 2 objects, all
        // named "variant", so a test tells them apart through the chooser's lists and not by name.
        for (auto [field, count] : {std::pair{&chooser->box6, 2}, std::pair{&chooser->box7, 3},
                                    std::pair{&chooser->box8, 2}})
            for (int v = 0; v < count; ++v) {
                engine::Object& o = root("variant");
                o.set_active(false);
                field->emplace_back(&o);
            }
        // The first frame runs only after all the references are set, so start-up code finds the
        // finished kitchen.
        h.step();
    }

    engine::World& w() { return h.world(); }

    engine::Object& root(const std::string& name) { return w().create_object(name); }

    engine::Animator* animated(engine::Object& o) {
        auto* a = o.add_component<engine::Animator>();
        a->set_controller("anim/test_any.json");
        return a;
    }

    // Group g of a dish: three pieces side by side on row g, the "GameObject" hint child.
    IsTouchAble* group(engine::Object& base, const Dish& d, int g) {
        // Reads chooser and dish_area, so both must be set before a group is made.
        engine::Object& o =
            w().create_object("group_" + std::to_string(d.mode) + "_" + std::to_string(g), &base);
        auto* group = o.add_component<IsTouchAble>();
        group->I_A = chooser;
        group->NotThisOne = w().assets().clip(not_this_one);
        group->dropArea = dish_area;
        group->dropMargin = 10;
        // This animator sits on a child of its own, apart from the wiggle animator on the group
        // itself.
        group->an = animated(w().create_object("placed", &o));
        o.add_component<engine::Animator>()->set_controller("anim/kitchen_wiggle.json");
        w().create_object("GameObject", &o);
        for (int p = 0; p < 3; ++p) {
            engine::Object& piece = w().create_object("piece_" + std::to_string(p), &o);
            // Pieces are 60 apart and 40 wide, rows 40 apart and 30 high, so neighbours in a dish
            // never overlap. Piece 1 of group 2 sits at (160, 180).
            piece.transform.position = {100.0f + 60 * p, 100.0f + 40 * g, 0};
            piece.add_component<engine::SpriteRenderer>()->set_sorting_layer("Goods");
            piece.add_component<engine::BoxCollider2D>()->set_size({40, 30});
            auto* drag = piece.add_component<TouchAndDragFood>();
            drag->audioSource = piece.add_component<engine::AudioSource>();
            drag->audioClip = w().assets().clip(piece_clip);
            drag->audioSource_FruitName = piece.add_component<engine::AudioSource>();
            drag->audioClip_FruitName = w().assets().clip(name_clip);
        }
        return group;
    }

    // A tab with its own image and one step picture per counted step.
    engine::Object* hint_tab(const Dish& d) {
        engine::Object& tab = root(d.hint_tab);
        tab.add_component<engine::Image>();
        for (int i = 0; i < d.completion; ++i) {
            engine::Object& step = w().create_object("step_" + std::to_string(i), &tab);
            // Alpha starts at 1, so dimmed() does not count a step picture until something sets it
            // to 0.25.
            step.add_component<engine::Image>()->color = {0.2f, 0.4f, 0.6f, 1};
        }
        return &tab;
    }

    // Counts by exact comparison, which works because 0.25 has an exact float value; a picture
    // halfway through a fade is not counted.
    int dimmed(const Dish& d) {
        int n = 0;
        for (auto* img : w().find_any(d.hint_tab)->get_components_in_children<engine::Image>())
            n += img->color.a == 0.25f;
        return n;
    }

    DishController& controller(const Dish& d) {
        if (d.mode == 1) return *sandwich_ctrl;
        if (d.mode == 2) return *hotdog_ctrl;
        return *pizza_ctrl;
    }
    // Looks in the full list, so it also finds groups that groups_short_by kept from the
    // controller. The index is not checked and must be below the dish's steps.
    IsTouchAble* group_at(const Dish& d, int g) {
        return groups_of[d.mode][static_cast<std::size_t>(g)].get();
    }
    engine::Object* piece(const Dish& d, int g, int p) {
        // The group may be gone by the time a test asks, in which case the result is null.
        IsTouchAble* gr = group_at(d, g);
        return gr ? gr->object().find_child("piece_" + std::to_string(p)) : nullptr;
    }

    // A drag by one finger from where an object is to a world point, a frame per move.
    void drag(engine::Vec2 from, engine::Vec2 to, int finger = 1) {
        // Press, midpoint, end point and release each get their own frame, so one drag takes four.
        // From (100, 100) to the dish the midpoint is (300, 200).
        h.touch_begin(from, finger);
        h.step();
        h.touch_move((from + to) * 0.5f, finger);
        h.step();
        h.touch_move(to, finger);
        h.step();
        h.touch_end(to, finger);
        h.step();
    }
    void drag_to_dish(engine::Object& piece) { drag(piece.position().xy(), {500, 300}); }

    template <class Done>
    bool run_until(Done done, float seconds) {
        // Allows 60 frames per second, so 0.5 gives at most 30 steps. The condition is tested
        // before each step and once more at the end, so one met on the very last frame still
        // counts.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            h.step();
        }
        return done();
    }

    // First of the data members, so it is built before the references in groups_of and destroyed
    // after them.
    testing_support::Harness h;
    IngredientsActivate* chooser = nullptr;
    SandwichController* sandwich_ctrl = nullptr;
    HotdogController* hotdog_ctrl = nullptr;
    PizzaController* pizza_ctrl = nullptr;
    DectAterTimer* hint_button = nullptr;
    engine::Animator* camera = nullptr;
    engine::Animator* top_bread = nullptr;
    engine::Object* dish_area = nullptr;
    std::vector<engine::Object*> bases, plain_boxes, hint_tabs;
    std::map<int, std::vector<engine::Ref<IsTouchAble>>> groups_of;
};

}  // namespace kitchen_test
