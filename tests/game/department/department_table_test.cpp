// The table of departments: the game's own table agrees with the build list, the floor's
// doors and entries and the art; a broken table is refused with its reason; the trip and the
// end of a department read it.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/department/department_end.h"
#include "game/department/department_table.h"
#include "game/floor/scr_level_select.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

std::vector<DepartmentRow> real_table(testing_support::Harness& h) {
    std::string error;
    auto rows = read_department_table(h->assets(), &error);
    EXPECT_TRUE(rows) << error;
    return rows ? *rows : std::vector<DepartmentRow>{};
}

}  // namespace

TEST(DepartmentTable, EveryRowAgreesWithTheBuildListTheFloorAndTheArt) {
    testing_support::Harness h;
    const std::vector<DepartmentRow> rows = real_table(h);
    ASSERT_EQ(rows.size(), 10u);
    ASSERT_TRUE(h->scenes().load_build_list());
    ASSERT_TRUE(h->scenes().load_now("Cart_Selection+MainLevel"));
    h.step();
    engine::Assets& art = h->assets();
    for (const DepartmentRow& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(h->scenes().index_of(row.scene), row.build_index);
        EXPECT_NE(find_department(rows, row.level), nullptr);

        engine::Object* door = h->find_any(row.level);
        ASSERT_NE(door, nullptr);
        auto* select = door->get_component<scr_level_select>();
        ASSERT_NE(select, nullptr);
        EXPECT_EQ(select->levelToLoad, row.build_index);
        EXPECT_EQ(select->loadingBg, art.sprite(row.loader));
        EXPECT_NE(select->loadingBg, nullptr);
        EXPECT_EQ(door->get_component<engine::SpriteRenderer>()->sprite, art.sprite(row.door));

        engine::Object* entry = h->find_any(department_entry_name(row.level));
        ASSERT_NE(entry, nullptr);
        std::vector<const engine::Sprite*> shown, listed;
        for (auto* r : entry->get_components_in_children<engine::SpriteRenderer>())
            shown.push_back(r->sprite);
        for (const std::string& p : row.pictures) listed.push_back(art.sprite(p));
        EXPECT_EQ(shown, listed);
        EXPECT_FALSE(listed.empty());
        for (const engine::Sprite* p : listed) EXPECT_NE(p, nullptr);
    }
    // Every department the floor offers has its row: no door leads to a department the
    // table does not know.
    std::size_t entries = h->find("lvl_sprites")->children().size();
    EXPECT_EQ(entries, rows.size());
}

TEST(DepartmentTable, ABrokenTableIsRefusedWithItsReason) {
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* reason;
    };
    const Case cases[] = {
        {nullptr, "[departments.json] cannot open"},
        {"[1, 2]", "not a JSON object"},
        {R"({"departments": {}})", "departments: expected a list"},
        {R"({"departments": [{"build_index": 3}]})", "departments[0]: no level name"},
        {R"({"departments": [{"level": "cake", "build_index": "10"}]})",
         "departments[0]: build_index: expected a whole number"},
        {R"({"departments": [{"level": "cake", "build_index": 10, "pictures": "a.svg"}]})",
         "departments[0]: pictures: expected a list"},
        {R"({"departments": [{"level": "cake", "build_index": 10}, {"level": 7}]})",
         "departments[1]: texts must be strings"},
    };
    for (const Case& c : cases) {
        testing_support::ScratchContent dir;
        if (c.text) dir.write("departments.json", c.text);
        std::string error;
        EXPECT_FALSE(read_department_table(dir.make_harness()->assets(), &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(DepartmentTable, TheTripLogsGoodsForALevelNameTheTableDoesNotKnow) {
    testing_support::Harness h;
    engine::Object& holder = h->create_object("level_ctrl");
    holder.add_component<scr_level_ctrl>();
    h.step();
    ASSERT_TRUE(scr_level_ctrl::add_goods_to_cart(h.world(), nullptr, 1, nullptr, "cake"));
    EXPECT_FALSE(h.logged("names no department"));
    // The scene's name where its level name belongs: the goods still go into the cart, and
    // the log says why the department will never count as finished.
    ASSERT_TRUE(scr_level_ctrl::add_goods_to_cart(h.world(), nullptr, 1, nullptr, "Level_Cake"));
    EXPECT_TRUE(h.logged("\"Level_Cake\" names no department of departments.json"));
    EXPECT_EQ(scr_level_ctrl::find(h.world())->cart_item.size(), 2u);
}

TEST(DepartmentEnd, TheExitLoaderShowsTheLoaderPictureOfItsDepartment) {
    testing_support::Harness h;
    ASSERT_TRUE(h->scenes().load_build_list());
    ASSERT_TRUE(h->scenes().load_now("Level_Toys"));
    h.step();
    engine::Object* loader = h->find_any("loader_screen");
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(loader->active_self());
    // Another department's name on purpose: the picture comes from the table, whatever the
    // scene file put there.
    department::leave_for_floor(h.world(), loader, "General_Products");
    EXPECT_TRUE(loader->active_self());
    EXPECT_EQ(h->find("partyR"), nullptr);
    EXPECT_EQ(h->find("partyL"), nullptr);
    engine::Image* picture = h->find("LoaderBg")->get_component<engine::Image>();
    EXPECT_EQ(picture->sprite, h->assets().sprite("art/loader/loader_bg_daily.svg"));

    department::leave_for_floor(h.world(), nullptr, "General_Products");
    EXPECT_TRUE(h.logged("\"General_Products\" has no exit loader"));
}
