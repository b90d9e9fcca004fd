// Plain scene changes: the button operations of ChangeScene and sceneShopping, and the
// WaitAndLoadScene trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "game/loading/ChangeScene.h"
#include "game/loading/WaitAndLoadScene.h"
#include "game/loading/sceneShopping.h"
#include "tests/game/loading/scratch_scenes.h"

namespace {

using loading_test::ScratchScenes;

TEST(ButtonSceneChanges, LoadAtTheEndOfTheFrameByIndexOrName) {
    struct Case {
        const char* operation;
        engine::Argument argument;
        const char* expected;
    };
    // The first two operations take their target from the component's fields, scene_id for "a" and
    // scene_name for "b"; the GotoScene ones take it from the argument. An unknown index or name
    // leaves the start scene in place.
    const std::vector<Case> cases = {
        {"_using_sceneID", {}, "a"},
        {"_using_sceneName", {}, "b"},
        {"GotoSceneID", 2, "b"},
        {"GotoSceneString", std::string("a"), "a"},
        {"GotoSceneID", 9, "start"},  // not in the build list
        {"GotoSceneString", std::string("nowhere"), "start"},
    };
    for (const Case& c : cases) {
        ScratchScenes s;
        engine::Object& button = s.h()->create_object("button");
        auto* change = button.add_component<ChangeScene>();
        change->scene_id = ScratchScenes::index_a;
        change->scene_name = "b";
        button.add_component<sceneShopping>();
        engine::Component* target = change;
        // The GotoScene operations belong to sceneShopping and the others to ChangeScene, so the
        // name's prefix picks the component.
        if (std::string(c.operation).starts_with("Goto"))
            target = button.get_component<sceneShopping>();
        // True for the unknown scenes as well: it tells that the operation was called, not that a
        // scene was found.
        ASSERT_TRUE(engine::call_operation(*target, c.operation, c.argument)) << c.operation;
        EXPECT_EQ(s.scene(), "start") << "the switch waits for the end of the frame";
        s.h().step();
        EXPECT_EQ(s.scene(), c.expected) << c.operation;
    }
}

// A trigger covering -1 to 1 on both axes, with bodies that wait 40 units away until arrive()
// moves them to its centre.
struct TriggerFixture {
    ScratchScenes s;
    WaitAndLoadScene* gate = nullptr;

    TriggerFixture() {
        engine::Object& exit = s.h()->create_object("exit");
        auto* box = exit.add_component<engine::BoxCollider2D>();
        box->set_size({2, 2});
        box->set_is_trigger(true);
        gate = exit.add_component<WaitAndLoadScene>();
        // Despite its name, this field takes a build index.
        gate->sceneName = ScratchScenes::index_b;
    }
    // A moving body parked far away; `arrive` puts it on the trigger.
    engine::Object& body(const char* name, const char* tag) {
        engine::Object& o = s.h()->create_object(name);
        o.set_tag(tag);
        o.transform.position = {40, 0, 0};
        auto* rb = o.add_component<engine::Rigidbody2D>();
        // Kinematic bodies are not pulled by gravity, so a body stays where the test puts it.
        rb->set_body_type(engine::BodyType::kinematic);
        o.add_component<engine::BoxCollider2D>()->set_size({1, 1});
        return o;
    }
    static void arrive(engine::Object& o) { o.transform.position = {0, 0, 0}; }
    // Counts whole lines equal to the text, so a longer line that merely contains "Hit" is not
    // counted.
    int lines(const std::string& line) {
        const auto& all = s.h()->log().lines();
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }
};

TEST(WaitAndLoadSceneTest, EveryContactIsLoggedButOnlyThePlayerLoads) {
    TriggerFixture f;
    engine::Object& trolley = f.body("trolley", "Untagged");
    engine::Object& child = f.body("child", "Player");
    // A few frames with everything apart, so that each arrival afterwards is a new contact.
    f.s.h().step(3);
    TriggerFixture::arrive(trolley);
    f.s.h().run_seconds(0.2f);
    // One line after about twelve frames on the trigger: the contact is logged when it begins, not
    // on each frame it lasts.
    EXPECT_EQ(f.lines("Hit"), 1);
    EXPECT_EQ(f.lines("Checked"), 0);
    f.s.h().run_seconds(3);
    EXPECT_EQ(f.s.scene(), "start") << "a body that is not the player never loads";

    TriggerFixture::arrive(child);
    f.s.h().run_seconds(0.2f);
    EXPECT_EQ(f.lines("Hit"), 2);
    EXPECT_EQ(f.lines("Checked"), 1);
    // 0.2 + 1.7 makes 1.9 s since the child arrived, just under the two-second wait. The 0.3 s
    // that follow bring it to 2.2 s, with room for the load.
    f.s.h().run_seconds(1.7f);
    EXPECT_EQ(f.s.scene(), "start");
    f.s.h().run_seconds(0.3f);
    EXPECT_EQ(f.s.scene(), "b");
}

TEST(WaitAndLoadSceneTest, TheWaitIsRealTimeNotSlowedByTheGame) {
    TriggerFixture f;
    engine::Object& child = f.body("child", "Player");
    f.s.h().step(3);
    // Slowed only after the three settling frames, which ran at full speed.
    f.s.h()->clock().set_time_scale(0.25f);
    TriggerFixture::arrive(child);
    // 2.2 s of frames at a quarter speed: barely half a game second, but 2 s of real time.
    f.s.h().step(132);
    // Three full-speed frames give 0.05 s and 132 quarter-speed ones 0.55 s, about 0.6 s in all. A
    // wait in game time would need 8 real seconds at this speed and could not have ended yet.
    EXPECT_LT(f.s.h()->clock().time(), 0.7);
    EXPECT_EQ(f.lines("Checked"), 1);
    EXPECT_EQ(f.s.scene(), "b");
}

}  // namespace
