// The department list of the shelf scenes: the trip's other departments with their check
// marks, rows left empty hidden with their panel, and the list's scrolling and placement.

#include "engine/core/registry.h"
#include "tests/game/shelf/shelf_fixture.h"
#include "tests/support/scratch_content.h"

using namespace shelf_test;

namespace {

// What one panel should look like. The value of checked is not looked at when picture is null,
// since a hidden row has no mark to compare.
struct ShownRow {
    const char* picture;  // nullptr: the row is hidden
    bool checked;
};

// One trip and the panels it should give. The flag with_trip tells a scene without any trip
// controller from one whose controller holds an empty list.
struct ListCase {
    const char* what;
    const Department* dept;
    std::vector<TripRecord> trip;
    bool with_trip;
    std::vector<ShownRow> rows;  // panel_2 .. panel_6
};

}  // namespace

TEST(ShelfList, OtherDepartmentsFillTheRowsInTripOrderWithTheirCheckMarks) {
    // In the first case the toys record is skipped as the scene's own department and the cake
    // record because it is not active, even though it is finished. Three records remain for
    // panel_2 to panel_4, and the last two panels are hidden. In the second case six active
    // records meet five panels, so the sixth, the drinks, is dropped.
    const std::vector<ListCase> cases = {
        {"listed, finished, unlisted and own entries",
         &toys,
         {{"img_General_Products", "art/departments/lvl_daily_2.svg", true, false},
          {"img_Level--6---TOYS100", "art/departments/lvl_toys_1.svg", true, false},
          {"img_cabin", "art/departments/lvl_dress_1.svg", true, true},
          {"img_cake", "art/departments/lvl_cake_1.svg", false, true},
          {"img_Veggis", "art/departments/lvl_veg_1.svg", true, false}},
         true,
         {{"lvl_daily_2", false},
          {"lvl_dress_1", true},
          {"lvl_veg_1", false},
          {nullptr, false},
          {nullptr, false}}},
        {"more listed departments than rows",
         &daily,
         {{"img_cabin", "art/departments/lvl_dress_1.svg", true, false},
          {"img_cake", "art/departments/lvl_cake_1.svg", true, true},
          {"img_Veggis", "art/departments/lvl_veg_1.svg", true, false},
          {"img_food_cabin", "art/departments/lvl_food_1.svg", true, false},
          {"img_Candy cabin", "art/departments/lvl_candy_1.svg", true, true},
          {"img_Beverages_Lvl", "art/departments/lvl_drinks_1.svg", true, false}},
         true,
         {{"lvl_dress_1", false},
          {"lvl_cake_1", true},
          {"lvl_veg_1", false},
          {"lvl_food_1", false},
          {"lvl_candy_1", true}}},
        {"no trip at all",
         &daily,
         {},
         false,
         {{nullptr, false},
          {nullptr, false},
          {nullptr, false},
          {nullptr, false},
          {nullptr, false}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        ShelfScene s(*c.dept, 2, c.with_trip ? &c.trip : nullptr);
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            // The panels are numbered from 2, so entry 0 of the expected rows belongs to panel_2,
            // and its check mark carries the same number.
            const std::string row = "panel_" + std::to_string(i + 2);
            SCOPED_TRACE(row);
            engine::Object& panel = s.object(row);
            auto* slot = panel.find_child("slot")->get_component<engine::SpriteRenderer>();
            auto* check = panel.find_child("check_" + std::to_string(i + 2))
                              ->get_component<engine::SpriteRenderer>();
            if (!c.rows[i].picture) {
                // The whole panel has to go, not just its picture, or an empty frame would stay in
                // the list.
                EXPECT_FALSE(panel.active_in_hierarchy());
                EXPECT_EQ(slot->sprite, nullptr);
                continue;
            }
            EXPECT_TRUE(panel.active_in_hierarchy());
            ASSERT_NE(slot->sprite, nullptr);
            EXPECT_EQ(slot->sprite->name, c.rows[i].picture);
            // The mark follows the record's finish flag by switching its renderer on or off.
            EXPECT_EQ(check->enabled(), c.rows[i].checked);
        }
        // The own rows stay, whatever the trip.
        EXPECT_TRUE(s.object("row_0").active_in_hierarchy());
        EXPECT_TRUE(s.object("row_1").active_in_hierarchy());
        // The two goods asked for must still be found on the shelf, so filling the department
        // panels has not disturbed the own rows.
        EXPECT_EQ(s.targets().size(), 2u);
        EXPECT_FALSE(s.tick_shown(0));
        EXPECT_FALSE(s.tick_shown(1));
    }
}

namespace {

void list_scenes(testing_support::ScratchContent& dir, const std::vector<std::string>& names) {
    std::string list = R"({"scenes": [)";
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += (i ? ", \"" : "\"") + names[i] + "\"";
        dir.write("scenes/" + names[i] + ".json", R"({"objects": [
          {"name": "board", "position": [3, 1.5, 2], "children": [
            {"name": "view", "position": [1, 0], "children": [
              {"name": "Content", "position": [0, 0.5], "components": [{"type": "scr_scrollMenu"}],
               "children": [{"name": "row_0", "position": [0, 3]}, {"name": "row_1", "position": [0, 1]},
                            {"name": "panel_2", "position": [0, -1]},
                            {"name": "panel_3", "position": [0, -3], "active": false}]}]}]}]})");
    }
    dir.write("scenes/build_list.json", list + "]}");
}

}  // namespace

TEST(ShelfList, ThePanelStandsWhereItsSceneWantsItKeepingItsHeight) {
    struct Case {
        const char* scene;
        float x;
    };
    // The target x depends on the scene's name; the toys and dress scenes share one value.
    const Case cases[] = {{"Level_Cake", -8.267836f}, {"Level_IceCream", -18.86843f},
                          {"Level_Food", -8.799237f}, {"Cosmetics_", -22.411f},
                          {"Level_Toys", -7.361111f}, {"Level_Dress", -7.361111f}};
    std::vector<std::string> names;
    for (const Case& c : cases) names.emplace_back(c.scene);
    testing_support::ScratchContent dir;
    list_scenes(dir, names);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        testing_support::Harness h(1, dir.root());
        h->scenes().load_build_list();
        ASSERT_TRUE(h->scenes().load_now(c.scene));
        h.step();
        // Only the height of 1.5 survives from the scene file: x is replaced by the scene's own
        // value and z goes from 2 to 0.
        EXPECT_EQ(h->find("board")->position(), (engine::Vec3{c.x, 1.5f, 0}));
        // Moving the board must not shift the list inside it, as this local height is where
        // scrolling starts and returns to.
        EXPECT_FLOAT_EQ(h->find("Content")->transform.position.y, 0.5f);
    }
}

// The list rises until its lowest shown row (panel_2; panel_3 is hidden) stands where its
// top row rests: 3 - (-1) = 4 above its resting height, so it never leaves the board.
TEST(ShelfList, ScrollsUpToItsLowestShownRowAndBackDownToItsRestingHeight) {
    testing_support::ScratchContent dir;
    list_scenes(dir, {"Level_Toys"});
    testing_support::Harness h(1, dir.root());
    h->scenes().load_build_list();
    ASSERT_TRUE(h->scenes().load_now("Level_Toys"));
    h.step();
    engine::Object& content = *h->find("Content");
    auto* list = content.get_component<scr_scrollMenu>();
    // The operation is called by its name through the registry, which also proves that it is
    // registered under that name.
    ASSERT_TRUE(engine::call_operation(*list, "btn_scrollUp", {}));
    h.run_seconds(0.5f);
    // Half a second at 5 a second is 2.5 units. The tolerance of 0.1 is a little more than one
    // frame of movement, 5 / 60 = 0.083.
    EXPECT_NEAR(content.transform.position.y, 0.5f + 2.5f, 0.1f) << "rising at 5 a second";
    // Without a limit the list would rise 17.5 units in these 3.5 s, so standing at exactly 4
    // above rest shows that it was stopped there.
    h.run_seconds(3);
    EXPECT_FLOAT_EQ(content.transform.position.y, 0.5f + 4);
    // Reaching the top does not clear the direction, unlike reaching the resting height on the way
    // down, which empties it.
    EXPECT_EQ(list->scroll, "up");
    ASSERT_TRUE(engine::call_operation(*list, "btn_scrollDown", {}));
    // The way down is 4 units and takes 0.8 s, so the list is still moving at 0.7 s and has
    // stopped by 0.9 s.
    h.run_seconds(0.7f);
    EXPECT_EQ(list->scroll, "down");
    h.run_seconds(0.2f);
    EXPECT_TRUE(list->scroll.empty());
    const float rest = content.transform.position.y;
    EXPECT_LE(rest, 0.5f);
    // The list stops on the first frame at or below its resting height, so it may end lower by up
    // to one frame's movement, 5 / 60.
    EXPECT_GT(rest, 0.5f - 5.0f / 60 - 1e-4f);
    h.run_seconds(1);
    EXPECT_EQ(content.transform.position.y, rest);

    list->btn_scrollUp();
    // Six frames raise the list by about half a unit, well short of the upper limit, so it is
    // still moving when the reset comes.
    h.step(6);
    list->btn_scrollReset();
    const float held = content.transform.position.y;
    h.step(10);
    // The reset stops the list where it is and does not send it back to its resting height.
    EXPECT_EQ(content.transform.position.y, held);
}
