#pragma once
// Timed sequences as C++20 coroutines.
//
//   Routine enum_wait() {
//       co_await wait_seconds(2.4f);
//       ...
//   }
//   start_routine(enum_wait(), "enum_wait");
//
// A routine runs at once up to its first wait. Game-second waits follow the world's scaled
// time, real-second waits the real clock; next_frame resumes after the next frame's updates,
// end_of_frame after this frame's drawing.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine/coroutine.h"

namespace engine {

struct RoutineWait {
    enum class Kind : std::uint8_t { none, next_frame, game_seconds, real_seconds, end_of_frame };
    Kind kind = Kind::none;
    double seconds = 0;  // requested length; turned into a deadline by the scheduler
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        bool finished = false;
        Routine get_return_object() {
            return Routine(CoroutineHandle<promise_type>::from_promise(*this));
        }
        SuspendAlways initial_suspend() noexcept { return {}; }
        SuspendAlways final_suspend() noexcept {
            finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(CoroutineHandle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    CoroutineHandle<promise_type> release() { return std::exchange(handle_, {}); }

  private:
    CoroutineHandle<promise_type> handle_;
};

struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(CoroutineHandle<Routine::promise_type> h) const noexcept {
        h.promise().wait = wait;
    }
    void await_resume() const noexcept {}
};

inline RoutineAwaiter wait_seconds(float s) {
    return {{RoutineWait::Kind::game_seconds, static_cast<double>(s)}};
}
inline RoutineAwaiter wait_real_seconds(float s) {
    return {{RoutineWait::Kind::real_seconds, static_cast<double>(s)}};
}
inline RoutineAwaiter next_frame() {
    return {{RoutineWait::Kind::next_frame, 0}};
}
inline RoutineAwaiter end_of_frame() {
    return {{RoutineWait::Kind::end_of_frame, 0}};
}

// Names one started routine; empty when starting failed.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace engine
