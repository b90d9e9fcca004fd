#pragma once
// A shelf department scene from the game's content, optionally entered during a trip, with
// small helpers to read the list and to tap the shelf the way a child does.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/shelf/scr_scrollMenu.h"
#include "game/shelf/shelf_picking_game.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"

namespace shelf_test {

struct Department {
    const char* scene;
    const char* level_name;
    const char* first_good;  // the first good under "btn": never on the list
};

inline const Department toys{"Level_Toys", "Level--6---TOYS100", "Toys Sprite_10"};
inline const Department daily{"Level_DailyProducts", "General_Products", "dp_milk"};

struct TripRecord {
    std::string name;
    const char* picture;  // a department tile
    bool active;
    bool finish;
};

class ShelfScene {
  public:
    // With `trip`, a trip controller holding those records is alive before the scene opens.
    explicit ShelfScene(const Department& d, std::uint32_t seed = 1,
                        const std::vector<TripRecord>* trip = nullptr)
        : dept(d), h(std::make_unique<testing_support::Harness>(seed)) {
        world().scenes().load_build_list();
        if (trip) {
            engine::Object& holder = world().create_object("level_ctrl");
            auto* ctrl = holder.add_component<scr_level_ctrl>();
            h->step();
            for (const TripRecord& r : *trip) {
                lvlDetails record;
                record.name = r.name;
                record.img = world().assets().sprite(r.picture);
                record.active = r.active;
                record.finish = r.finish;
                ctrl->lvl_details.push_back(record);
            }
        }
        if (!world().scenes().load_now(d.scene)) {
            std::string log;
            for (const std::string& line : world().log().lines()) log += line + "\n";
            ADD_FAILURE() << d.scene << " did not load:\n" << log;
        }
        h->step();
    }

    engine::World& world() { return h->world(); }
    testing_support::Harness& harness() { return *h; }
    engine::Object& obj(std::string_view name) {
        engine::Object* o = world().find_any(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    ShelfPickingGame& game() { return *obj("game_ctrl").get_component<ShelfPickingGame>(); }
    scr_level_ctrl* trip() { return scr_level_ctrl::find(world()); }

    // The goods that the two own rows ask for, row 0 first.
    std::vector<engine::Object*> targets() {
        std::vector<engine::Object*> out;
        for (auto& slot : game().places)
            if (slot && slot->object().name() == "item")
                for (const auto& good : obj("btn").children())
                    if (good->get_component<engine::SpriteRenderer>()->sprite == slot->sprite)
                        out.push_back(good.get());
        return out;
    }
    // A good of the shelf that is not on the list.
    engine::Object* non_target() {
        auto t = targets();
        for (const auto& good : obj("btn").children())
            if (good.get() != t.at(0) && good.get() != t.at(1)) return good.get();
        return nullptr;
    }
    void tap(engine::Object& o) {
        engine::Camera* cam = engine::Camera::main(world());
        h->tap_screen(cam->world_to_screen(o.position().xy()));
    }
    // Steps until `done` holds; false when `seconds` of game time pass first.
    template <class Done>
    bool run_until(Done done, float seconds = 12) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            h->step();
        }
        return done();
    }
    bool raycaster_blocked() {
        auto* rc = obj("Main Camera").get_component<engine::PhysicsRaycaster2D>();
        return !rc->enabled();
    }
    bool tick_shown(int row) {
        return obj("tick_" + std::to_string(row))
            .get_component<engine::SpriteRenderer>()
            ->enabled();
    }

    const Department& dept;
    std::unique_ptr<testing_support::Harness> h;
};

}  // namespace shelf_test
