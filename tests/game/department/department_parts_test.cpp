// The parts department scenes are made from: every part builds, and the list boards, whatever
// their number of own rows, take the trip's other departments below those rows, once the
// department has shown its own goods in them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "game/department/other_departments.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"

TEST(DepartmentParts, EveryPartBuildsFromItsTemplate) {
    testing_support::Harness h;
    for (const char* part : {"camera", "list_board_0", "list_board_1", "list_board_2", "picking",
                             "party", "exit_loader"}) {
        const std::string path = std::string("templates/department/") + part + ".json";
        const engine::ObjectTemplate* t = h->assets().object_template(path);
        ASSERT_NE(t, nullptr) << path;
        EXPECT_NE(h->instantiate(*t), nullptr) << path;
    }
}

TEST(DepartmentParts, AListBoardFillsTheOtherDepartmentsBelowItsOwnRows) {
    for (int own = 0; own <= 2; ++own) {
        SCOPED_TRACE(own);
        testing_support::Harness h;
        auto* trip = h->create_object("level_ctrl").add_component<scr_level_ctrl>();
        h.step();
        // Six listed departments, one of them this one and one finished: five rows filled.
        const char* levels[] = {"cake",       "cabin",       "Veggis",
                                "food_cabin", "Candy cabin", "Beverages_Lvl"};
        const engine::Sprite* tile = h->assets().sprite("art/departments/lvl_cake_1.svg");
        for (const char* level : levels)
            trip->lvl_details.push_back(
                {department_entry_name(level), tile, true, std::string(level) == "Veggis"});

        const std::string path = "templates/department/list_board_" + std::to_string(own) + ".json";
        engine::Object* board = h->instantiate(*h->assets().object_template(path));
        ASSERT_NE(board, nullptr);
        std::vector<engine::Ref<engine::SpriteRenderer>> places;
        for (auto* r : h->find("Content")->get_components_in_children<engine::SpriteRenderer>())
            places.emplace_back(r);
        // The department shows its own goods first: the fill takes every picture still empty.
        const engine::Sprite* own_good = h->assets().sprite("art/toys/Toys Sprite_12.svg");
        for (auto& p : places)
            if (p->object().name() == "item") p->sprite = own_good;
        fn_addOtherLevels(h.world(), places, "cake");

        int own_rows = 0, filled = 0, checked = 0;
        for (auto& p : places) {
            const std::string& name = p->object().name();
            if (name == "item") {
                ++own_rows;
                EXPECT_EQ(p->sprite, own_good) << "an own row took another department";
            }
            if (name == "slot" && p->sprite) ++filled;
            if (name.rfind("check_", 0) == 0 && p->enabled()) ++checked;
        }
        EXPECT_EQ(own_rows, own);
        EXPECT_EQ(filled, 5);
        EXPECT_EQ(checked, 1);
        for (int row = 0; row < own; ++row)
            EXPECT_NE(h->find("tick_" + std::to_string(row)), nullptr) << row;
    }
}
