#pragma once
// A shelf department scene from the game's content, optionally entered during a trip, with
// small helpers to read the list and to tap the shelf the way a child does.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/shelf/scr_scrollMenu.h"
#include "game/shelf/shelf_picking_game.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/store_driver.h"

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

// A store driver on its own harness, with the shelf's own ways in.
class ShelfScene : public testing_support::StoreDriver {
  public:
    // With `trip`, a trip controller holding those records is alive before the scene opens.
    explicit ShelfScene(const Department& d, std::uint32_t seed = 1,
                        const std::vector<TripRecord>* trip = nullptr)
        : StoreDriver(seed), dept(d) {
        if (trip) {
            engine::Object& holder = world().create_object("level_ctrl");
            auto* ctrl = holder.add_component<scr_level_ctrl>();
            harness().step();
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
        harness().step();
    }

    ShelfPickingGame& game() { return component<ShelfPickingGame>("game_ctrl"); }
    scr_level_ctrl* trip() { return scr_level_ctrl::find(world()); }

    // The goods that the two own rows ask for, row 0 first.
    std::vector<engine::Object*> targets() {
        std::vector<engine::Object*> out;
        for (auto& slot : game().places)
            if (slot && slot->object().name() == "item")
                for (const auto& good : object("btn").children())
                    if (good->get_component<engine::SpriteRenderer>()->sprite == slot->sprite)
                        out.push_back(good.get());
        return out;
    }
    // A good of the shelf that is not on the list.
    engine::Object* non_target() {
        auto t = targets();
        for (const auto& good : object("btn").children())
            if (good.get() != t.at(0) && good.get() != t.at(1)) return good.get();
        return nullptr;
    }
    bool raycaster_blocked() {
        return !component<engine::PhysicsRaycaster2D>("Main Camera").enabled();
    }
    bool tick_shown(int row) {
        return component<engine::SpriteRenderer>("tick_" + std::to_string(row)).enabled();
    }

    const Department& dept;
};

}  // namespace shelf_test
