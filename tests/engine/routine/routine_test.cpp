// Timed sequences: on which frame each kind of wait resumes, who stops them, and delayed
// calls by name. Frames are the harness's 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/harness.h"
#include "tests/support/probe.h"

namespace {

using engine::Object;
using engine::Routine;
using engine::RoutineHandle;
using testing_support::Harness;
using testing_support::test_probe;

// Gives a test one active object with one probe labelled "p"; results are read from the probe's
// static journal, which the harness does not own.
class Sequences : public ::testing::Test {
  protected:
    void SetUp() override {
        // The journal outlives a test, so it is cleared before the new probe can write to it.
        test_probe::reset();
        owner_ = &h->create_object("owner");
        // The object is inactive while the probe is added, so awake waits until the label is set;
        // the first entries then read "p.awake p.on_enable".
        owner_->set_active(false);
        probe_ = owner_->add_component<test_probe>();
        probe_->label = "p";
        owner_->set_active(true);
    }
    void TearDown() override { test_probe::reset(); }
    // The frame (1-based, counted from the first step after the start) on which `mark` was
    // written; 0 if never within `frames`.
    int frame_of(const std::string& mark, int frames) {
        // Steps first and looks afterwards, so a mark already in the journal at the call is
        // reported as frame 1. The journal is not cleared here, and the search is by substring.
        for (int f = 1; f <= frames; ++f) {
            h.step();
            if (test_probe::journal().find(mark) != std::string::npos) return f;
        }
        return 0;
    }
    // Being a member, it is destroyed after TearDown; the reset in SetUp drops whatever its
    // teardown may still write.
    Harness h;
    // Plain pointers: they dangle once a test destroys the object or the probe, so such tests must
    // not use them afterwards.
    Object* owner_ = nullptr;
    test_probe* probe_ = nullptr;
};

// The mark is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary string would dangle after the first suspension.
Routine wait_then_mark(engine::RoutineAwaiter wait, std::string mark) {
    co_await wait;
    test_probe::note(mark);
}

struct WaitCase {
    const char* name;
    // A factory rather than an awaiter, so the wait is made inside the test, after the clock's
    // scale is set.
    std::function<engine::RoutineAwaiter()> wait;
    int frame;  // 1-based frame on which it resumes
    float time_scale;
};

class WaitKinds : public Sequences, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitKinds, ResumesOnTheRightFrame) {
    // Set before the start so the whole wait runs at this scale: at 0.5 a frame adds 1/120 s of
    // game time, and one second takes 120 frames.
    h->clock().set_time_scale(GetParam().time_scale);
    probe_->start_routine(wait_then_mark(GetParam().wait(), "done"));
    EXPECT_EQ(test_probe::journal().find("done"), std::string::npos);  // not before the first frame
    // The limit of 400 leaves room beyond the longest wait, 240 frames; the frozen case uses up
    // all 400 and expects 0.
    EXPECT_EQ(frame_of("done", 400), GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitKinds,
    ::testing::Values(
        WaitCase{"next frame", [] { return engine::next_frame(); }, 1, 1},
        WaitCase{"end of frame", [] { return engine::end_of_frame(); }, 1, 1},
        WaitCase{"one second", [] { return engine::wait_seconds(1); }, 60, 1},
        WaitCase{"four seconds", [] { return engine::wait_seconds(4); }, 240, 1},
        WaitCase{"zero seconds", [] { return engine::wait_seconds(0); }, 1, 1},
        WaitCase{"one second at half speed", [] { return engine::wait_seconds(1); }, 120, 0.5f},
        WaitCase{"one real second at half speed", [] { return engine::wait_real_seconds(1); }, 60,
                 0.5f},
        WaitCase{"game time frozen", [] { return engine::wait_seconds(0.1f); }, 0, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Alternates the two per-frame waits so that the journal shows where in the frame each one
// resumes.
Routine steps() {
    test_probe::note("s0");
    co_await engine::next_frame();
    test_probe::note("s1");
    co_await engine::end_of_frame();
    test_probe::note("s2");
    co_await engine::next_frame();
    test_probe::note("s3");
}

TEST_F(Sequences, RunsAtOnceToTheFirstWaitThenFrameByFrame) {
    probe_->start_routine(steps());
    EXPECT_EQ(test_probe::journal(), "p.awake p.on_enable s0");
    test_probe::reset();
    h.step();
    // Resumed after the updates, then again at the end of the same frame.
    EXPECT_EQ(test_probe::journal(), "p.start p.update s1 p.late s2");
    test_probe::reset();
    // The wait for s3 began at the end of the previous frame, so it resumes in this one, after
    // update and before late.
    h.step();
    EXPECT_EQ(test_probe::journal(), "p.fixed p.update s3 p.late");
}

// Has no end of its own, so a mark that stops appearing means something outside ended the routine.
Routine forever(std::string mark) {
    for (;;) {
        co_await engine::next_frame();
        test_probe::note(mark);
    }
}

struct StopCase {
    const char* name;
    std::function<void(Harness&, Object&, test_probe&, RoutineHandle)> stop;
    // Whether routine "a" and routine "b" still write their marks after the stop.
    bool a_runs, b_runs;
};

class Stopping : public Sequences, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stopping, WhoEnds) {
    RoutineHandle a = probe_->start_routine(forever("A"), "a");
    probe_->start_routine(forever("B"), "b");
    // One frame lets both routines resume once and wait again, so the stop meets them suspended in
    // the middle of their loops.
    h.step();
    GetParam().stop(h, *owner_, *probe_, a);
    // Clears the marks written before the stop; from here on just the static journal is read,
    // since some cases have destroyed the probe or its object.
    test_probe::reset();
    h.step(2);
    EXPECT_EQ(test_probe::journal().find('A') != std::string::npos, GetParam().a_runs)
        << test_probe::journal();
    EXPECT_EQ(test_probe::journal().find('B') != std::string::npos, GetParam().b_runs)
        << test_probe::journal();
}

// Disabling the behaviour leaves its routines running, while deactivating the object, directly or
// through a parent, or destroying either one ends them both.
INSTANTIATE_TEST_SUITE_P(
    Stops, Stopping,
    ::testing::Values(
        StopCase{"nothing", [](Harness&, Object&, test_probe&, RoutineHandle) {}, true, true},
        StopCase{"one by handle",
                 [](Harness&, Object&, test_probe& p, RoutineHandle a) { p.stop_routine(a); },
                 false, true},
        StopCase{"by name",
                 [](Harness&, Object&, test_probe& p, RoutineHandle) { p.stop_routine("b"); }, true,
                 false},
        StopCase{"all",
                 [](Harness&, Object&, test_probe& p, RoutineHandle) { p.stop_all_routines(); },
                 false, false},
        StopCase{"behaviour disabled: they go on",
                 [](Harness&, Object&, test_probe& p, RoutineHandle) { p.set_enabled(false); },
                 true, true},
        StopCase{"object deactivated",
                 [](Harness&, Object& o, test_probe&, RoutineHandle) {
                     o.set_active(false);
                     o.set_active(true);  // coming back does not revive them
                 },
                 false, false},
        StopCase{"parent deactivated",
                 [](Harness& h, Object& o, test_probe&, RoutineHandle) {
                     // The object's own active flag is not touched here; it goes inactive through
                     // its parent alone.
                     Object& parent = h->create_object("parent");
                     o.set_parent(&parent);
                     parent.set_active(false);
                 },
                 false, false},
        StopCase{"object destroyed",
                 [](Harness& h, Object& o, test_probe&, RoutineHandle) { h->destroy(o); }, false,
                 false},
        StopCase{"behaviour destroyed at once",
                 [](Harness& h, Object&, test_probe& p, RoutineHandle) { h->destroy_at_once(p); },
                 false, false}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Sequences, StartingOnAnInactiveObjectFailsWithALogLine) {
    owner_->set_active(false);
    // Counted after the deactivation, so the one extra line can come from the refused start alone.
    std::size_t before = h->log().lines().size();
    RoutineHandle r = probe_->start_routine(forever("X"), "enum_idle");
    EXPECT_FALSE(r);
    ASSERT_EQ(h->log().lines().size(), before + 1);
    EXPECT_NE(h->log().lines().back().find("enum_idle"), std::string::npos);
    EXPECT_NE(h->log().lines().back().find("owner"), std::string::npos);
    // Activating the object again shows that the refused routine was dropped and not kept for
    // later.
    owner_->set_active(true);
    h.step(2);
    EXPECT_EQ(test_probe::journal().find('X'), std::string::npos);
    EXPECT_EQ(h->routines().live_count(), 0u);
}

// Stopping a routine from its own body does not unwind it on the spot: the code up to the next
// co_await still runs, and the routine is not resumed after that.
Routine stop_self(test_probe& p, std::string name) {
    test_probe::note("before");
    co_await engine::next_frame();
    p.stop_routine(name);
    test_probe::note("after stop");  // runs on to the next wait, then ends
    co_await engine::next_frame();
    test_probe::note("never");
}

Routine stop_all_then_start(test_probe& p) {
    co_await engine::next_frame();
    p.stop_all_routines();
    // Started after the stop, so it must survive although the routine that started it ends at its
    // next wait.
    p.start_routine(wait_then_mark(engine::next_frame(), "fresh"));
    co_await engine::next_frame();
    test_probe::note("never");
}

TEST_F(Sequences, ARoutineStoppingItself) {
    // The name is given twice: to the coroutine, which uses it to stop itself, and to
    // start_routine, which files the routine under it.
    probe_->start_routine(stop_self(*probe_, "self"), "self");
    h.step(3);
    EXPECT_NE(test_probe::journal().find("before"), std::string::npos);
    EXPECT_NE(test_probe::journal().find("after stop"), std::string::npos);
    EXPECT_EQ(test_probe::journal().find("never"), std::string::npos);
    EXPECT_FALSE(probe_->world().routines().is_running(*probe_, "self"));

    test_probe::reset();
    probe_->start_routine(stop_all_then_start(*probe_));
    h.step(3);
    EXPECT_NE(test_probe::journal().find("fresh"), std::string::npos);
    EXPECT_EQ(test_probe::journal().find("never"), std::string::npos);
    EXPECT_EQ(h->routines().live_count(), 0u);
}

// After destroy_at_once the reference p is dead, so the rest of the body may use only the static
// note.
Routine destroy_own_object(test_probe& p) {
    co_await engine::next_frame();
    p.world().destroy_at_once(p.object());
    test_probe::note("still here");
    co_await engine::next_frame();
    test_probe::note("never");
}

TEST_F(Sequences, ARoutineDestroyingItsOwnObjectAtOnce) {
    // A Ref reads as empty once its object is destroyed, which the raw owner_ pointer could not
    // show.
    engine::Ref<Object> owner = owner_;
    probe_->start_routine(destroy_own_object(*probe_));
    h.step(3);
    EXPECT_FALSE(owner);
    // The two entries are adjacent because on_destroy runs inside the destroy call, before the
    // routine goes on.
    EXPECT_NE(test_probe::journal().find("p.on_destroy still here"), std::string::npos);
    EXPECT_EQ(test_probe::journal().find("never"), std::string::npos);
    EXPECT_EQ(h->routines().live_count(), 0u);
}

TEST_F(Sequences, InvokeByNameWithDelayAndCancel) {
    probe_->invoke("fn_none", 0.5f);
    EXPECT_TRUE(probe_->is_invoking("fn_none"));
    // 0.5 s at 60 frames a second falls due on frame 30.
    EXPECT_EQ(frame_of("p.fn_none", 100), 30);
    EXPECT_FALSE(probe_->is_invoking("fn_none"));

    test_probe::reset();
    probe_->invoke("fn_none", 0.5f);
    // Cancelled after 10 of the 30 frames; the 60 steps that follow go well past the moment it
    // would have been called.
    h.step(10);
    probe_->cancel_invoke("fn_none");
    EXPECT_FALSE(probe_->is_invoking("fn_none"));
    h.step(60);
    EXPECT_EQ(test_probe::journal().find("fn_none"), std::string::npos);

    // Cancelling all also reaches a call of a name the class does not have.
    probe_->invoke("fn_none", 0.5f);
    probe_->invoke("fn_missing", 0.5f);
    probe_->cancel_invoke();
    EXPECT_FALSE(probe_->is_invoking("fn_none"));
    EXPECT_FALSE(probe_->is_invoking("fn_missing"));

    // 0.1 s is 6 frames, so ten steps are enough for the call to fall due and the missing name to
    // be logged.
    probe_->invoke("fn_missing", 0.1f);
    h.step(10);
    EXPECT_TRUE(h.logged("no operation \"fn_missing\""));
}

}  // namespace
