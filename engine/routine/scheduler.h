#pragma once
// Owns and resumes the timed sequences of a world.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {

class Clock;
class Component;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. The caller has checked that the owner is active.
    RoutineHandle start(const Component& owner, Routine routine, std::string_view name);
    void stop(RoutineHandle handle);
    void stop(const Component& owner, std::string_view name);
    void stop_all(const Component& owner);
    // Every routine of `owner` whose name starts with `prefix`.
    void stop_with_prefix(const Component& owner, std::string_view prefix);
    void stop_everything();
    bool is_running(const Component& owner, std::string_view name) const;
    bool is_running(RoutineHandle handle) const;
    std::size_t live_count() const;

    // Frame phases: after the updates, and after drawing.
    void resume_frame_waits();
    void resume_end_of_frame();

  private:
    struct Entry {
        std::uint64_t id;
        SlotId owner;
        std::string name;
        CoroutineHandle<Routine::promise_type> handle;
        RoutineWait::Kind kind = RoutineWait::Kind::none;
        double deadline = 0;
        // The first frame in which a frame wait may resume: the next one when the wait was
        // set inside a frame, the coming one when set between frames (scene load, tests).
        std::uint64_t not_before = 0;
        bool stopped = false;
        bool running = false;
    };
    void run(std::size_t index);
    void kill(Entry& entry);
    void compact();
    bool due(const Entry& entry) const;

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t next_id_ = 1;
    int resume_depth_ = 0;
};

}  // namespace engine
