// Scene files: a good file builds what it says; every kind of bad file fails as a whole with
// exactly one log line naming the file, the object path and the key, and leaves the current
// scene as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/probe.h"
#include "tests/support/scratch_content.h"

namespace {

using engine::Object;
using testing_support::Harness;
using testing_support::test_other;
using testing_support::test_probe;

// A scratch content folder with a build list of "start" and "bad", a sprite and templates.
class SceneFiles : public ::testing::Test, protected testing_support::ScratchContent {
  protected:
    // Each test starts from the same state: an empty probe journal, a content folder on disk, and
    // the scene "start" running with its one object "keeper". The files are written before the
    // harness is made and before anything loads them. The build list already names "bad" and
    // "good", though neither file exists yet; a test that wants one writes it first and then loads
    // it by name.
    void SetUp() override {
        test_probe::reset();
        write("scenes/build_list.json", R"({"scenes": ["start", "bad", "good"]})");
        write("scenes/start.json", R"({"objects": [{"name": "keeper"}]})");
        write("art/dot.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20"></svg>)");
        // The target "/door/knob" starts at the template's own root name. An object made from the
        // template may be called something else, so the path must lead to the knob of that very
        // copy: placed as "door_a", its target is the child of "door_a". The count of 1 is there
        // to be overridden through "set".
        write("templates/door.json", R"({
            "name": "door", "position": [1, 0],
            "components": [{"type": "test_probe", "label": "door", "target": "/door/knob", "count": 1}],
            "children": [{"name": "knob"}]})");
        // The templates from here down are each wrong in a different way, and stay harmless until
        // a scene names one. This one is valid JSON that asks for a component type nobody
        // registered.
        write("templates/broken.json", R"({"name": "t", "components": [{"type": "nope"}]})");
        // Includes itself through a child rather than at its root, so the loader has to remember
        // the templates it is inside of while it goes down the children.
        write(
            "templates/self.json",
            R"({"name": "s", "children": [{"name": "again", "template": "templates/self.json"}]})");
        // A loop of two: ping opens pong, which opens ping again. Comparing a template only with
        // the one directly around it would miss this.
        write("templates/ping.json", R"({"name": "ping", "template": "templates/pong.json"})");
        write("templates/pong.json", R"({"name": "pong", "template": "templates/ping.json"})");
        // The line break inside the text is deliberate, since it shows that errors in templates
        // count lines too. On the second line the stray brace is character 15, which is the
        // position the matching case expects.
        write("templates/torn.json", "{\"name\": \"t\",\n \"children\": [}");
        make_harness();
        h()->scenes().load_build_list();
        // Asserted, because every test relies on "start" being the active scene, either to see it
        // replaced or to see it survive.
        ASSERT_TRUE(h()->scenes().load_now("start"));
    }
    // The harness goes first and the journal is cleared after it, so whatever a probe might record
    // while its scene is torn down cannot leak into the next test. The journal is reached through
    // static calls and outlives any one harness.
    void TearDown() override {
        drop_harness();
        test_probe::reset();
    }
    // Two levels are in play throughout: h() is the harness, which runs frames with step(), while
    // h()-> reaches the engine it holds, with its scenes, log and objects.
    Harness& h() { return harness(); }
};

// One file covers the accepted forms together: short and full vectors, absolute and relative
// references, a template with overrides, an inactive object and a disabled component. The
// unknown-looking "comment" key is allowed, whereas a misspelt key such as "colr" fails the load.
TEST_F(SceneFiles, GoodFileBuildsObjectsFieldsAndReferences) {
    write("scenes/good.json", R"({"objects": [
        {"name": "root", "tag": "Shop", "position": [1, 2, 3], "rotation": 45, "scale": 2,
         "components": [{"type": "test_probe", "label": "r", "count": 3, "amount": 0.5, "flag": true,
                         "offset": [1, 2], "target": "/other/leaf", "partner": "./kid",
                         "picture": "art/dot.svg"}],
         "children": [{"name": "kid", "active": false,
                       "components": [{"type": "test_probe", "label": "k", "enabled": false, "target": "."}]}]},
        {"name": "other", "scale": [1, 3], "children": [{"name": "leaf"}]},
        {"name": "door_a", "template": "templates/door.json", "position": [5, 5],
         "set": {"test_probe": {"count": 9}}, "children": [{"name": "sign"}]},
        {"name": "comment only", "comment": "ignored"}
    ]})");
    ASSERT_TRUE(h()->scenes().load_now("good"));
    EXPECT_EQ(h()->scenes().active_scene_name(), "good");
    // The new scene replaces the old one instead of adding to it. find_any also returns inactive
    // objects, as the lookup of "kid" below shows, so this proves "keeper" is not merely switched
    // off.
    EXPECT_EQ(h()->find_any("keeper"), nullptr);
    Object* root = h()->find("root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Shop");
    EXPECT_EQ(root->transform.position, (engine::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(root->transform.rotation, 45);
    // A single number scales x and y alike and leaves z at 1, so 2 becomes {2, 2, 1}. A list of
    // two does the same for its own pair: [1, 3] becomes {1, 3, 1}.
    EXPECT_EQ(root->transform.scale, (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(h()->find("other")->transform.scale, (engine::Vec3{1, 3, 1}));
    auto* r = root->get_component<test_probe>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->count, 3);
    EXPECT_FLOAT_EQ(r->amount, 0.5f);
    EXPECT_TRUE(r->flag);
    // A missing third number means 0 for a vector field, unlike scale, where it means 1.
    EXPECT_EQ(r->offset, (engine::Vec3{1, 2, 0}));
    // "/other/leaf" is listed after "root" in the file, so references can only be settled once the
    // objects of the whole file exist, not while each object is being read.
    EXPECT_EQ(r->target.get(), h()->find("leaf"));
    ASSERT_NE(r->picture, nullptr);
    // The sprite is named after its file without folder or extension: "art/dot.svg" gives "dot".
    EXPECT_EQ(r->picture->name, "dot");
    Object* kid = h()->find_any("kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_FALSE(kid->active_self());
    auto* k = kid->get_component<test_probe>();
    // "./kid" is looked up from the object that holds the component, and a component reference
    // then takes the matching component found there. It resolves although the kid is inactive and
    // its probe disabled.
    EXPECT_EQ(r->partner.get(), k);
    EXPECT_FALSE(k->enabled());
    // A lone "." is the object holding the component.
    EXPECT_EQ(k->target.get(), kid);
    Object* door = h()->find("door_a");
    ASSERT_NE(door, nullptr);
    // The placing object's own keys win over the template's: x is 5 here, while the template says
    // 1.
    EXPECT_EQ(door->transform.position.x, 5);
    auto* d = door->get_component<test_probe>();
    // "set" changes only the field it names. The label stays "door" from the template, which is
    // why the journal below speaks of "door" and not "door_a".
    EXPECT_EQ(d->count, 9);
    EXPECT_EQ(d->target.get(), door->find_child("knob"));
    // Children are joined, not replaced. The template's come first, so "knob" is child 0 and the
    // added "sign" is child 1.
    ASSERT_EQ(door->child_count(), 2);
    EXPECT_EQ(door->child(1)->name(), "sign");
    // Only the active, enabled ones woke and enabled; the inactive kid did not wake.
    EXPECT_EQ(test_probe::journal(), "r.awake r.on_enable door.awake door.on_enable");
}

// Compares the whole log line, not a part of it, so the file's name and the exact reason are both
// fixed here. The three cases fail for different reasons: no such file, a folder with the right
// name, and something that exists but is not a regular file.
TEST_F(SceneFiles, ASceneFileThatCannotBeReadSaysWhy) {
    write("scenes/build_list.json", R"({"scenes": ["start", "gone", "folder", "pipe"]})");
    std::filesystem::create_directories(root() / "scenes" / "folder.json");
    // A pipe would block a plain read until something writes into it.
    ASSERT_EQ(::mkfifo((root() / "scenes" / "pipe.json").c_str(), 0600), 0);
    // SetUp already loaded the old list, so the new one has to be read again. It is accepted even
    // though "gone" has no file, because scene files are only opened when a scene is loaded.
    ASSERT_TRUE(h()->scenes().load_build_list());
    const struct {
        const char* scene;
        const char* line;
    } rows[] = {
        {"gone", "scenes: [scenes/gone.json] cannot open: No such file or directory"},
        {"folder", "scenes: [scenes/folder.json] cannot read: is a folder, not a file"},
        {"pipe", "scenes: [scenes/pipe.json] cannot read: is not a regular file"},
    };
    // The rows share one engine, so each failure must also leave it fit for the next load, with
    // "start" still active.
    for (const auto& row : rows) {
        EXPECT_FALSE(h()->scenes().load_now(row.scene));
        EXPECT_EQ(h()->log().lines().back(), row.line);
        EXPECT_EQ(h()->scenes().active_scene_name(), "start");
    }
}

// A list can be refused for what it says or for how it is written, and the names already held must
// survive both.
TEST_F(SceneFiles, ABuildListWithoutScenesIsRefusedAndTheOldOneStays) {
    write("scenes/build_list.json", R"({"scenes": []})");
    EXPECT_FALSE(h()->scenes().load_build_list());
    EXPECT_EQ(h()->log().lines().back(), "scenes: [scenes/build_list.json] names no scenes");
    // Still "start", "bad" and "good" from SetUp: a refused list must not clear the old one first.
    EXPECT_EQ(h()->scenes().build_list().size(), 3u);
    // A comma before the closing bracket is not valid JSON. The error points at the bracket, the
    // 21st character, not at the comma before it.
    write("scenes/build_list.json", "{\"scenes\": [\"start\",]}");
    EXPECT_FALSE(h()->scenes().load_build_list());
    EXPECT_NE(h()->log().lines().back().find("malformed JSON at line 1, column 21"),
              std::string::npos)
        << h()->log().lines().back();
}

// One bad scene and the words its log line must contain. The message may be just a part of the
// line, so a case can leave out wording it does not care about, such as the rest of a parser's
// error.
struct BadCase {
    const char* name;
    const char* scene;
    const char* message;  // the line must contain this
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in Test a second time.
class BadFiles : public SceneFiles, public ::testing::WithParamInterface<BadCase> {};

// Runs the same bad file through all three ways of loading: at once, at the end of a frame, and in
// the background. Each has to add exactly one line, so the log grows to before + 1, + 2 and + 3,
// and the old scene has to outlive all of them.
TEST_P(BadFiles, OneLineAndNothingChanges) {
    write("scenes/bad.json", GetParam().scene);
    // Counted after SetUp, so lines logged while the harness started do not matter.
    std::size_t before = h()->log().lines().size();
    EXPECT_FALSE(h()->scenes().load_now("bad"));
    // An assertion, as the checks below read the last line and would judge the wrong one if
    // nothing had been logged.
    ASSERT_EQ(h()->log().lines().size(), before + 1) << h()->log().lines().back();
    const std::string& line = h()->log().lines().back();
    EXPECT_NE(line.find(GetParam().message), std::string::npos) << line;
    EXPECT_EQ(h()->scenes().active_scene_name(), "start");
    EXPECT_NE(h()->find("keeper"), nullptr);
    // Many cases hold a valid test_probe next to the mistake. An empty journal means the whole
    // file is judged before any component wakes, not stopped halfway.
    EXPECT_EQ(test_probe::journal(), "");  // nothing of the bad file ever ran

    // The same through a load at the end of a frame, and in the background.
    h()->scenes().load("bad");
    // load() only asks for the scene; the switch is tried when this frame is stepped.
    h().step();
    EXPECT_EQ(h()->log().lines().size(), before + 2);
    auto op = h()->scenes().load_async("bad");
    h().step(4);
    // A failed load reports failed() and never is_done(), so code that waits for is_done() alone
    // would wait forever.
    EXPECT_TRUE(op->failed());
    EXPECT_FALSE(op->is_done());
    EXPECT_EQ(h()->log().lines().size(), before + 3);
    EXPECT_EQ(h()->scenes().active_scene_name(), "start");
    EXPECT_NE(h()->find("keeper"), nullptr);
}

// Tests are named by index because googletest takes only letters, digits and underscores there,
// and these names hold spaces and colons. Paths in the messages are built from object names, as in
// "/a/b", and an error inside a template names the scene file first, then the template. The count
// 4294967297 is 2^32 + 1 and would turn into a harmless-looking 1 if cut to 32 bits, so it must be
// refused while still wide. Limits apply to negative numbers as well, and -3e7 is refused although
// a float could hold it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(
        BadCase{"malformed JSON", "{\"objects\": [\n  {\"name\": \"a\",\n   \"tag\" 1}]}",
                "[bad.json] /: malformed JSON at line 3, column 10: syntax error"},
        BadCase{"cut short", R"({"objects": [{"name": "a",)",
                "[bad.json] /: malformed JSON at line 1, column 27"},
        BadCase{"no object list", R"({"things": []})", "[bad.json] /: objects"},
        BadCase{"object without a name", R"({"objects": [{"tag": "x"}]})", "[bad.json] /: name"},
        BadCase{
            "unknown behaviour",
            R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "nope"}]}]}]})",
            "[bad.json] /a/b: components[0]: unknown behaviour \"nope\""},
        BadCase{
            "unknown field",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "label": "x", "colour": 1}]}]})",
            "[bad.json] /a: test_probe: unknown field \"colour\""},
        BadCase{"unknown key", R"({"objects": [{"name": "a", "colr": 1}]})",
                "[bad.json] /a: colr: unknown key"},
        BadCase{
            "wrong type: text for an int",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "count": "three"}]}]})",
            "[bad.json] /a: test_probe.count: expected an integer"},
        BadCase{
            "wrong type: fraction for an int",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "count": 1.5}]}]})",
            "[bad.json] /a: test_probe.count: expected an integer"},
        BadCase{
            "wrong type: vector too short",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "offset": [1]}]}]})",
            "[bad.json] /a: test_probe.offset: expected a list"},
        BadCase{
            "wrong type: enabled",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "enabled": 1}]}]})",
            "[bad.json] /a: test_probe.enabled"},
        BadCase{"wrong type: active", R"({"objects": [{"name": "a", "active": "yes"}]})",
                "[bad.json] /a: active: expected true or false"},
        BadCase{"wrong type: position", R"({"objects": [{"name": "a", "position": "left"}]})",
                "[bad.json] /a: position"},
        BadCase{"reference to nothing",
                R"({"objects": [{"name": "a", "children": [{"name": "b"}],
                    "components": [{"type": "test_probe", "target": "/a/c"}]}]})",
                "[bad.json] /a: test_probe.target: no object at \"/a/c\""},
        BadCase{
            "component reference to an object without it",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "partner": "/o"}]},
                                {"name": "o", "components": [{"type": "test_other"}]}]})",
            "[bad.json] /a: test_probe.partner: no test_probe on \"/o\""},
        BadCase{
            "missing sprite",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "picture": "art/no.svg"}]}]})",
            "[bad.json] /a: test_probe.picture: no sprite \"art/no.svg\""},
        BadCase{"missing template",
                R"({"objects": [{"name": "a", "template": "templates/none.json"}]})",
                "[bad.json] /a: template: template \"templates/none.json\": cannot open: No such "
                "file or directory"},
        BadCase{"malformed template",
                R"({"objects": [{"name": "a", "template": "templates/torn.json"}]})",
                "[bad.json] /a: template: template \"templates/torn.json\": malformed JSON at line "
                "2, column 15"},
        BadCase{"template that includes itself",
                R"({"objects": [{"name": "a", "template": "templates/self.json"}]})",
                "[bad.json] /a: template: [templates/self.json] /s/again: template: "
                "\"templates/self.json\" includes itself"},
        BadCase{"templates that include each other",
                R"({"objects": [{"name": "a", "template": "templates/ping.json"}]})",
                "\"templates/ping.json\" includes itself"},
        BadCase{"bad template",
                R"({"objects": [{"name": "a", "template": "templates/broken.json"}]})",
                "[bad.json] /a: template: [templates/broken.json] /t: components[0]: unknown "
                "behaviour"},
        BadCase{
            "override of a missing component",
            R"({"objects": [{"name": "a", "template": "templates/door.json", "set": {"test_other": {"value": 1}}}]})",
            "[bad.json] /a: set.test_other"},
        BadCase{"binding to an unknown operation",
                R"({"objects": [{"name": "a", "components": [{"type": "test_probe"},
                    {"type": "test_other", "on_tap": [{"target": "/a", "operation": "fn_nope"}]}]}]})",
                "[bad.json] /a: test_other.on_tap: \"/a\" has no operation \"fn_nope\""},
        BadCase{"binding argument of the wrong type",
                R"({"objects": [{"name": "a", "components": [{"type": "test_probe"},
                    {"type": "test_other", "on_tap": [{"target": "/a", "operation": "fn_int", "argument": "x"}]}]}]})",
                "[bad.json] /a: test_other.on_tap: expected an integer argument"},
        // A float holds no 1e39: it would arrive as infinity, which the physics engine
        // aborts on. Numbers beyond any a scene needs are refused where they are read.
        BadCase{"position beyond a float", R"({"objects": [{"name": "a", "position": [1e39, 0]}]})",
                "[bad.json] /a: position: [0]: 1e+39 is beyond 1e+06 either way"},
        BadCase{"rotation beyond reason",
                R"({"objects": [{"name": "a", "children": [{"name": "b", "rotation": -3e7}]}]})",
                "[bad.json] /a/b: rotation: -3e+07 is beyond"},
        BadCase{"scale beyond a float", R"({"objects": [{"name": "a", "scale": 1e300}]})",
                "[bad.json] /a: scale: 1e+300 is beyond"},
        BadCase{
            "float field beyond a float",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "amount": 1e39}]}]})",
            "[bad.json] /a: test_probe.amount: 1e+39 is beyond"},
        BadCase{
            "vector field beyond reason",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "offset": [0, -2e6]}]}]})",
            "[bad.json] /a: test_probe.offset: [1]: -2e+06 is beyond"},
        BadCase{
            "int field past 32 bits",
            R"({"objects": [{"name": "a", "components": [{"type": "test_probe", "count": 4294967297}]}]})",
            "[bad.json] /a: test_probe.count: 4.29497e+09 is beyond"},
        BadCase{"binding argument beyond a float",
                R"({"objects": [{"name": "a", "components": [{"type": "test_probe"},
                    {"type": "test_other", "on_tap": [{"target": "/a", "operation": "fn_float", "argument": 1e39}]}]}]})",
                "[bad.json] /a: test_other.on_tap: 1e+39 is beyond"},
        BadCase{"binding component argument without the component",
                R"({"objects": [{"name": "a", "components": [{"type": "test_probe"},
                    {"type": "test_other", "on_tap": [{"target": "/a", "operation": "fn_component",
                                                       "argument": "/b"}]}]},
                    {"name": "b"}]})",
                "[bad.json] /a: test_other.on_tap: no test_probe on \"/b\""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Bindings are written in the scene file and run by fire() in the order listed. "component" may be
// left out, in which case the operation is found among the target's components. A whole number is
// accepted where a float is wanted, and null is a valid object argument.
TEST_F(SceneFiles, OperationsByNameWithEveryArgumentKind) {
    write("scenes/good.json", R"({"objects": [
        {"name": "panel", "components": [{"type": "test_probe", "label": "p"},
            {"type": "test_other", "on_tap": [
                {"target": "/panel", "operation": "fn_none"},
                {"target": "/panel", "component": "test_probe", "operation": "fn_int", "argument": 3},
                {"target": "/panel", "operation": "fn_float", "argument": 2.5},
                {"target": "/panel", "operation": "fn_float", "argument": 2},
                {"target": "/panel", "operation": "fn_text", "argument": "hello"},
                {"target": "/panel", "operation": "fn_flag", "argument": true},
                {"target": "/panel", "operation": "fn_object", "argument": "/panel/slot"},
                {"target": "/panel", "operation": "fn_object", "argument": null},
                {"target": "/panel", "operation": "fn_component", "argument": "/helper"}]}],
         "children": [{"name": "slot"}]},
        {"name": "helper", "components": [{"type": "test_probe", "label": "h"}]}]})");
    ASSERT_TRUE(h()->scenes().load_now("good"));
    // Drops the awake and on_enable entries from loading, so the journal holds only what fire()
    // causes.
    test_probe::reset();
    h()->find("panel")->get_component<test_other>()->fire();
    EXPECT_EQ(
        test_probe::journal(),
        "p.fn_none p.fn_int(3) p.fn_float(2.5) p.fn_float(2) p.fn_text(hello) p.fn_flag(true) "
        "p.fn_object(slot) p.fn_object(null) p.fn_component(h)");

    // Called directly by name: a wrong argument or an unknown name calls nothing.
    auto* p = h()->find("panel")->get_component<test_probe>();
    test_probe::reset();
    // Arguments are matched by kind and never converted: the text "8" is no integer, 8 is no text,
    // and an empty value is no flag. The return value tells whether the operation was called.
    EXPECT_TRUE(engine::call_operation(*p, "fn_int", 8));
    EXPECT_FALSE(engine::call_operation(*p, "fn_int", std::string("8")));
    EXPECT_FALSE(engine::call_operation(*p, "fn_text", 8));
    EXPECT_FALSE(engine::call_operation(*p, "fn_flag", std::monostate{}));
    // The kind is right here, a component, but the operation wants a test_probe and gets a
    // test_other, so the class is checked too.
    EXPECT_FALSE(engine::call_operation(
        *p, "fn_component",
        engine::Ref<engine::Component>(h()->find("panel")->get_component<test_other>())));
    EXPECT_FALSE(engine::call_operation(*p, "fn_nope", {}));
    // Of the six calls only the first left a trace, so a refused call does not reach the operation
    // at all.
    EXPECT_EQ(test_probe::journal(), "p.fn_int(8)");

    // A binding whose target is gone logs and calls nothing.
    h()->destroy_at_once(*h()->find("helper"));
    // Counted after the helper is destroyed, so only what fire() logs is compared.
    std::size_t before = h()->log().lines().size();
    h()->find("panel")->get_component<test_other>()->fire();
    EXPECT_EQ(h()->log().lines().size(), before);  // the component argument simply reads empty
    // Searched rather than compared, since the journal still holds the earlier fn_int(8) and the
    // other operations fired along with this one.
    EXPECT_NE(test_probe::journal().find("p.fn_component(null)"), std::string::npos);
}

// The descriptions belong to the class, not to an object, so they can be looked up by name without
// any probe in the scene. An unknown field name gives null, not an error.
TEST_F(SceneFiles, RegistryDescribesFieldsAndOperations) {
    const engine::ClassInfo* info = engine::Registry::global().find("test_probe");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->find_field("count"), nullptr);
    EXPECT_EQ(info->find_field("nope"), nullptr);
    struct Row {
        const char* operation;
        engine::ArgumentKind kind;
    };
    // Each operation's argument kind is fixed when it is registered. It is what lets a wrong
    // binding argument be refused while the scene file is read.
    for (Row r :
         {Row{"fn_none", engine::ArgumentKind::none}, Row{"fn_int", engine::ArgumentKind::integer},
          Row{"fn_float", engine::ArgumentKind::real}, Row{"fn_text", engine::ArgumentKind::text},
          Row{"fn_flag", engine::ArgumentKind::boolean},
          Row{"fn_object", engine::ArgumentKind::object},
          Row{"fn_component", engine::ArgumentKind::component}}) {
        const engine::OperationInfo* op = info->find_operation(r.operation);
        ASSERT_NE(op, nullptr) << r.operation;
        EXPECT_EQ(op->argument, r.kind) << r.operation;
    }
    // Compared by address: a class has a single ClassInfo, so the same pointer means the same
    // class.
    EXPECT_EQ(info->find_operation("fn_component")->component_type(),
              &test_probe::static_class_info());
    // hooks is a set of bits, one for each hook a class has. test_probe has an update hook and
    // test_other has none, so both outcomes are covered.
    EXPECT_NE(info->hooks & engine::hook_update, 0u);
    EXPECT_EQ(test_other::static_class_info().hooks & engine::hook_update, 0u);
}

}  // namespace
