// Lifecycle calls and the frame order, as journals of "label.hook" entries with "#n" marking
// the start of frame n. Frames here last one fixed step (0.02 s) unless a case says otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "tests/support/harness.h"
#include "tests/support/probe.h"
#include "tests/support/scratch_content.h"

namespace {

using engine::Object;
using engine::World;
using testing_support::Harness;
using testing_support::test_probe;

// A world together with the probes' journal and actions, which are static and so shared by all
// tests. They are reset at both ends to keep one case out of the next. The destructor's body runs
// before h is destroyed, so actions that refer to a finished script's locals are gone before the
// world is torn down.
struct Stage {
    Harness h;
    int frame = 0;
    Stage() { test_probe::reset(); }
    ~Stage() { test_probe::reset(); }
    World& w() { return h.world(); }
    // An object with probes; built inactive first so that nothing runs until it is placed.
    Object& make(const std::string& name, std::vector<std::string> labels, bool active = true,
                 Object* parent = nullptr) {
        // The label is set only after add_component returns. On an active object awake would
        // already have run by then, noted without its label and missing any action registered for
        // it.
        Object& o = w().create_object(name, parent);
        o.set_active(false);
        for (auto& l : labels) o.add_component<test_probe>()->label = l;
        if (active) o.set_active(true);
        return o;
    }
    // Probes are numbered in the order of the labels given to make. An index past the end throws
    // instead of returning a wrong probe.
    test_probe& probe(Object& o, int index = 0) {
        std::vector<test_probe*> all;
        o.get_components(all);
        return *all.at(static_cast<std::size_t>(index));
    }
    // The marker is written before the world ticks, so whatever a script does between two ticks is
    // journaled under the earlier frame's number.
    void tick(float dt = 0.02f) {
        test_probe::note("#" + std::to_string(++frame));
        w().tick(dt);
    }
    // The action runs after the hook has noted itself, so what it causes follows that entry in the
    // journal. It stays registered and runs at each such call until erased, and a second action
    // under the same key replaces the first.
    static void on(const std::string& key, std::function<void(test_probe&)> f) {
        test_probe::actions()[key] = std::move(f);
    }
};

// Short frames so that no fixed step falls due in the cases that are not about them.
constexpr float tiny = 0.001f;

// The journal is compared as one whole string, so a call too many or out of order fails a case
// just as a missing one does.
struct LifecycleCase {
    const char* name;
    std::function<void(Stage&)> script;
    const char* journal;
};

const LifecycleCase lifecycle_cases[] = {
    {"created active: awake and enable at once, start before the first step",
     [](Stage& s) {
         s.make("o", {"a"});
         s.tick();
         s.tick();
     },
     "a.awake a.on_enable #1 a.start a.fixed a.update a.late #2 a.fixed a.update a.late"},
    {"inactive object: nothing until activated, awake at activation",
     [](Stage& s) {
         Object& o = s.make("o", {"a"}, false);
         s.tick();
         o.set_active(true);
         s.tick();
     },
     "#1 a.awake a.on_enable #2 a.start a.fixed a.update a.late"},
    {"inactive parent: the child wakes when the parent is activated",
     [](Stage& s) {
         // The child is itself active but stays asleep under the inactive parent. The parent has
         // no probes, so only the child's calls are journaled.
         Object& p = s.make("p", {}, false);
         s.make("c", {"c"}, true, &p);
         s.tick();
         p.set_active(true);
     },
     "#1 c.awake c.on_enable"},
    {"disabled behaviour: awake, but no enable or start until enabled",
     [](Stage& s) {
         Object& o = s.make("o", {"a"}, false);
         // Disabling while the object is still inactive leaves no on_disable, since on_enable was
         // never called.
         s.probe(o).set_enabled(false);
         o.set_active(true);
         s.tick();
         s.probe(o).set_enabled(true);
         s.tick();
     },
     "a.awake #1 a.on_enable #2 a.start a.fixed a.update a.late"},
    {"enable and disable every time, start once",
     [](Stage& s) {
         Object& o = s.make("o", {"a"});
         s.tick(tiny);
         // Each switch is reported at once and not gathered up for the next frame. The last one
         // leaves the probe disabled, so frame 2 is empty, and frame 3 brings updates but no
         // second start.
         s.probe(o).set_enabled(false);
         s.probe(o).set_enabled(true);
         s.probe(o).set_enabled(false);
         s.tick(tiny);
         s.probe(o).set_enabled(true);
         s.tick(tiny);
     },
     "a.awake a.on_enable #1 a.start a.update a.late a.on_disable a.on_enable a.on_disable #2 "
     "a.on_enable #3 a.update a.late"},
    {"disabled before its first frame: start waits for the enable",
     [](Stage& s) {
         Object& o = s.make("o", {"a"});
         // The probe was enabled once, but no frame began while it was, so its start is still
         // owed. It comes in frame 2, the first to find the probe enabled.
         s.probe(o).set_enabled(false);
         s.tick(tiny);
         s.probe(o).set_enabled(true);
         s.tick(tiny);
     },
     "a.awake a.on_enable a.on_disable #1 a.on_enable #2 a.start a.update a.late"},
    {"deactivate and reactivate: disable and enable, no second awake or start",
     [](Stage& s) {
         Object& o = s.make("o", {"a"});
         s.tick(tiny);
         o.set_active(false);
         s.tick(tiny);
         o.set_active(true);
         s.tick(tiny);
     },
     "a.awake a.on_enable #1 a.start a.update a.late a.on_disable #2 a.on_enable #3 a.update "
     "a.late"},
    {"every update before any late update",
     [](Stage& s) {
         s.make("o", {"a", "b"});
         s.make("p", {"c"});
         s.tick(tiny);
     },
     "a.awake a.on_enable b.awake b.on_enable c.awake c.on_enable #1 a.start b.start c.start "
     "a.update b.update c.update a.late b.late c.late"},
    {"destroy (deferred) in update: no more calls, disable and destroy at the end of the frame",
     [](Stage& s) {
         s.make("o", {"a"});
         s.make("p", {"b"});
         s.tick(tiny);
         // The object loses its late update in the same frame, but on_disable and on_destroy wait
         // until b's late update is done.
         Stage::on("a.update", [&s](test_probe& p) { s.w().destroy(p.object()); });
         s.tick(tiny);
         s.tick(tiny);
     },
     "a.awake a.on_enable b.awake b.on_enable #1 a.start b.start a.update b.update a.late b.late "
     "#2 a.update b.update b.late a.on_disable a.on_destroy #3 b.update b.late"},
    {"destroy at once of a later object in update: it is skipped from then on",
     [](Stage& s) {
         s.make("o", {"a"});
         Object& p = s.make("p", {"b"});
         s.tick(tiny);
         // Unlike destroy, this calls b's last hooks inside a.update. The script ticks only once
         // more, because a second run of the action would be handed an object already destroyed.
         Stage::on("a.update", [&s, &p](test_probe&) { s.w().destroy_at_once(p); });
         s.tick(tiny);
     },
     "a.awake a.on_enable b.awake b.on_enable #1 a.start b.start a.update b.update a.late b.late "
     "#2 a.update b.on_disable b.on_destroy a.late"},
    {"destroy at once of itself in awake: later components and children never run",
     [](Stage& s) {
         // The object is made inactive so that the child can be attached before anything wakes. As
         // a destroys it all from awake, a gets on_destroy without on_disable, having never been
         // enabled, while b and c, which never woke, get no call at all.
         Stage::on("a.awake", [&s](test_probe& p) { s.w().destroy_at_once(p.object()); });
         Object& o = s.make("o", {"a", "b"}, false);
         s.make("child", {"c"}, true, &o);
         s.make("other", {"d"});
         o.set_active(true);
         s.tick(tiny);
     },
     "d.awake d.on_enable a.awake a.on_destroy #1 d.start d.update d.late"},
    {"a component destroyed at once in the awake of an earlier one never wakes",
     [](Stage& s) {
         // The second probe can be found here because make adds all components before it activates
         // the object. Only b goes; a carries on with its enable.
         Stage::on("a.awake",
                   [&s](test_probe& p) { s.w().destroy_at_once(s.probe(p.object(), 1)); });
         s.make("o", {"a", "b"});
         s.tick(tiny);
     },
     "a.awake a.on_enable #1 a.start a.update a.late"},
    {"object created in update: awake and enable at once, start and update next frame",
     [](Stage& s) {
         s.make("o", {"a"});
         s.tick(tiny);
         Stage::on("a.update", [&s](test_probe&) {
             // The action removes itself so that it makes one object, and not another in frame 3.
             test_probe::actions().erase("a.update");
             s.make("new", {"n"});
         });
         s.tick(tiny);
         s.tick(tiny);
     },
     "a.awake a.on_enable #1 a.start a.update a.late #2 a.update n.awake n.on_enable a.late "
     "#3 n.start a.update n.update a.late n.late"},
    {"object activated in update wakes at once and starts next frame",
     [](Stage& s) {
         s.make("o", {"a"});
         Object& idle = s.make("idle", {"i"}, false);
         s.tick(tiny);
         // This runs again in frame 3, where activating an object that is already active adds no
         // second enable.
         Stage::on("a.update", [&idle](test_probe&) { idle.set_active(true); });
         s.tick(tiny);
         s.tick(tiny);
     },
     "a.awake a.on_enable #1 a.start a.update a.late #2 a.update i.awake i.on_enable a.late "
     "#3 i.start a.update i.update a.late i.late"},
    {"deactivating its own object in update: disabled at once, no late update",
     [](Stage& s) {
         s.make("o", {"a"});
         s.tick(tiny);
         // The object goes inactive between its update and its late update, so on_disable follows
         // at once and a.late is missing.
         Stage::on("a.update", [](test_probe& p) { p.object().set_active(false); });
         s.tick(tiny);
     },
     "a.awake a.on_enable #1 a.start a.update a.late #2 a.update a.on_disable"},
    {"an inactive child of a destroyed object is not disabled twice",
     [](Stage& s) {
         Object& o = s.make("o", {"a"});
         Object& c = s.make("c", {"c"}, true, &o);
         // The child gets its on_disable here, before frame 1. When the parent is destroyed at the
         // end of that frame, the child has only on_destroy left. The parent, marked before the
         // tick, does not even start.
         c.set_active(false);
         s.w().destroy(o);
         s.tick(tiny);
     },
     "a.awake a.on_enable c.awake c.on_enable c.on_disable #1 a.on_disable a.on_destroy "
     "c.on_destroy"},
    {"a copy wakes when made, and wakes again never",
     [](Stage& s) {
         Object& o = s.make("o", {"a"});
         s.tick(tiny);
         // The copy carries the label too, so its entries look like the original's. The single
         // a.start in frame 2 is the copy's, and the doubled updates are one from each.
         s.w().instantiate(o);
         s.tick(tiny);
     },
     "a.awake a.on_enable #1 a.start a.update a.late a.awake a.on_enable #2 a.start a.update "
     "a.update "
     "a.late a.late"},
    {"an inactive copy waits for its activation",
     [](Stage& s) {
         Object& o = s.make("o", {"a"}, false);
         // The copy takes over the inactive state. Only the copy is activated, so the one awake is
         // its own and the original stays asleep.
         Object& copy = s.w().instantiate(o);
         s.tick(tiny);
         copy.set_active(true);
     },
     "#1 a.awake a.on_enable"},
    {"a scene's top-level objects are all active before the first awake, inactive ones stay out",
     [](Stage&) {
         testing_support::ScratchContent content;
         content.write("scenes/build_list.json", R"({"scenes": ["s"]})");
         content.write("scenes/s.json", R"({"objects": [
             {"name": "first", "components": [{"type": "test_probe", "label": "a"}]},
             {"name": "hidden", "active": false,
              "components": [{"type": "test_probe", "label": "h"}]},
             {"name": "later", "components": [{"type": "test_probe", "label": "b"}]}]})");
         // This case uses a second world, over the scratch content, and leaves the stage's own
         // idle. The journal is static, so the probes of either world write to it.
         Harness& h = content.make_harness();
         // Run from the first awake, the lookup by name shows which objects are active at that
         // moment: "later" is found before its own probe has woken, while the inactive "hidden" is
         // not.
         Stage::on("a.awake", [](test_probe& p) {
             test_probe::note(p.world().find("later") ? "later:found" : "later:missing");
             test_probe::note(p.world().find("hidden") ? "hidden:found" : "hidden:missing");
         });
         h->scenes().load_build_list();
         h->scenes().load_now("s");
     },
     "a.awake later:found hidden:missing a.on_enable b.awake b.on_enable"},
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, Journal) {
    Stage s;
    GetParam().script(s);
    EXPECT_EQ(test_probe::journal(), GetParam().journal);
}

// Test names may hold only letters, digits and underscores, so the cases' descriptions cannot
// serve and the index is used. A case inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(lifecycle_cases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// --- fixed steps ------------------------------------------------------------------------

struct FixedCase {
    // The length of each frame in seconds, then the fixed steps expected over all of them
    // together.
    std::vector<float> frames;
    int steps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, AccumulatorOwesWholeSteps) {
    Stage s;
    s.make("o", {"a"});
    int steps = 0;
    float seen_delta = 0;
    // Inside a fixed step the clock must report the step's 0.02 s and not the frame's length. The
    // value is checked only if a step ran, as one row expects none.
    Stage::on("a.fixed", [&](test_probe& p) {
        ++steps;
        seen_delta = p.world().clock().delta_time();
    });
    for (float dt : GetParam().frames) s.w().tick(dt);
    EXPECT_EQ(steps, GetParam().steps);
    if (steps > 0) {
        EXPECT_FLOAT_EQ(seen_delta, 0.02f);
    }
}

// Time left over is carried to the next frame: six frames of 1/60 s make 0.1 s, which is 5 steps,
// while 0.05 s gives 2 and keeps 0.01 s. The 3 s stall counts as 0.25 s, or 12 whole steps, and
// 0.019 s falls just short of one. The long rows show that rounding does not gain or lose a step
// over many frames.
INSTANTIATE_TEST_SUITE_P(Frames, FixedSteps,
                         ::testing::Values(FixedCase{std::vector<float>(6, 1.0f / 60), 5},
                                           FixedCase{{0.05f}, 2},
                                           FixedCase{std::vector<float>(50, 0.02f), 50},
                                           FixedCase{{0.01f, 0.01f, 0.01f}, 1},
                                           FixedCase{std::vector<float>(600, 1.0f / 60), 500},
                                           // A stall is cut to a quarter second.
                                           FixedCase{{3.0f}, 12}, FixedCase{{0.0f, 0.019f}, 0}));

TEST(Clock, FrameAndRealTimeAdvance) {
    Harness h;
    h->clock().set_time_scale(0.5f);
    // Ten frames of 0.1 s make 1 s of real time and, at half speed, 0.5 s of game time, with 0.05
    // s for each frame.
    for (int i = 0; i < 10; ++i) h->tick(0.1f);
    EXPECT_NEAR(h->clock().time(), 0.5, 1e-6);
    EXPECT_NEAR(h->clock().real_time(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(h->clock().delta_time(), 0.05f);
    EXPECT_FLOAT_EQ(h->clock().unscaled_delta_time(), 0.1f);
    EXPECT_EQ(h->clock().frame_count(), 10u);
}

// --- the frame order --------------------------------------------------------------------

struct OrderService : engine::Service {
    using Service::Service;
    // The hooks only note themselves, which shows where the service's turn falls among the probes'
    // calls.
    void begin_frame() override { test_probe::note("svc.begin"); }
    void fixed_step() override { test_probe::note("svc.fixed"); }
    void after_update() override { test_probe::note("svc.after"); }
    void draw() override { test_probe::note("svc.draw"); }
    void scene_changed() override { test_probe::note("svc.scene"); }
};

// The first wait resumes after the updates of the next frame and before the service's
// after_update. The second resumes in the same frame, once drawing is done.
engine::Routine order_routine() {
    co_await engine::next_frame();
    test_probe::note("seq.frame");
    co_await engine::end_of_frame();
    test_probe::note("seq.end");
}

TEST(FrameOrder, OnePhaseAfterAnother) {
    testing_support::ScratchContent content;
    content.write("scenes/build_list.json", R"({"scenes": ["one", "two"]})");
    content.write("scenes/one.json", R"({"objects": []})");
    content.write(
        "scenes/two.json",
        R"({"objects": [{"name": "n", "components": [{"type": "test_probe", "label": "n"}]}]})");
    test_probe::reset();
    Harness& h = content.make_harness();
    h->scenes().load_build_list();
    // A scene must be active first, so that loading "two" later replaces it and takes the object
    // with probe a along.
    ASSERT_TRUE(h->scenes().load_now("one"));
    h->service<OrderService>();
    Object& o = h->create_object("o");
    o.add_component<test_probe>()->label = "a";
    Object& x = h->create_object("x");
    x.add_component<test_probe>()->label = "x";
    h->tick(0.02f);
    // The first tick gets the awakes and starts out of the way, so that the journal holds one
    // settled frame. Actions are cleared by this as well, so the one for a.late must be registered
    // after it.
    test_probe::reset();
    o.get_component<test_probe>()->start_routine(order_routine());
    // Both requests come in the middle of the frame but wait for its end, after the draw and the
    // routine's last part. The destroyed x goes first, then the old scene with a, and the service
    // hears of the change before the new scene's n wakes.
    Stage::on("a.late", [&](test_probe& p) {
        p.world().destroy(x);
        p.world().scenes().load("two");
    });
    h->tick(0.02f);
    EXPECT_EQ(test_probe::journal(),
              "svc.begin a.fixed x.fixed svc.fixed a.update x.update seq.frame svc.after a.late "
              "svc.draw seq.end x.on_disable x.on_destroy a.on_disable a.on_destroy svc.scene "
              "n.awake n.on_enable");
    EXPECT_EQ(h->scenes().active_scene_name(), "two");
    // The world goes before the last reset, so anything noted while it is torn down is cleared
    // too.
    content.drop_harness();
    test_probe::reset();
}

}  // namespace
