#include "engine/routine/scheduler.h"

#include <algorithm>
#include <cassert>

#include "engine/core/clock.h"
#include "engine/core/component.h"

namespace engine {

namespace {
// Deadlines are compared with a little slack so that, with a 1/60 s frame, a 4 s wait ends on
// the 240th frame and not on the next one because of rounding.
constexpr double time_slack = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    stop_everything();
    compact();
}

RoutineHandle RoutineScheduler::start(const Component& owner, Routine routine,
                                      std::string_view name) {
    auto handle = routine.release();
    if (!handle) return {};
    Entry e;
    e.id = next_id_++;
    e.owner = owner.slot_id();
    e.name = std::string(name);
    e.handle = handle;
    entries_.push_back(std::move(e));
    RoutineHandle result{entries_.back().id};
    run(entries_.size() - 1);
    return result;
}

void RoutineScheduler::run(std::size_t index) {
    ++resume_depth_;
    entries_[index].running = true;
    auto handle = entries_[index].handle;
    std::uint64_t id = entries_[index].id;
    handle.resume();
    --resume_depth_;
    // Careful: the routine may have started others, so entries_ may have grown and moved;
    // nothing is erased while a routine runs (compact() waits for depth 0), so the index
    // still names this entry.
    auto it = entries_.begin() + static_cast<std::ptrdiff_t>(index);
    assert(it->id == id);
    (void)id;
    it->running = false;
    if (it->stopped || handle.promise().finished) {
        kill(*it);
        return;
    }
    const RoutineWait& w = handle.promise().wait;
    it->kind = w.kind;
    it->not_before = clock_.frame_count() + (clock_.in_frame() ? 1 : 0);
    if (w.kind == RoutineWait::Kind::game_seconds) it->deadline = clock_.time() + w.seconds;
    if (w.kind == RoutineWait::Kind::real_seconds) it->deadline = clock_.real_time() + w.seconds;
}

void RoutineScheduler::kill(Entry& entry) {
    entry.stopped = true;
    if (entry.running) return;  // destroyed by run() once it suspends
    if (entry.handle) {
        entry.handle.destroy();
        entry.handle = {};
    }
}

void RoutineScheduler::stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (e.id == h.id && !e.stopped) kill(e);
}

void RoutineScheduler::stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_)
        if (!e.stopped && e.owner == owner.slot_id() && e.name == name) kill(e);
}

void RoutineScheduler::stop_all(const Component& owner) {
    for (auto& e : entries_)
        if (!e.stopped && e.owner == owner.slot_id()) kill(e);
}

void RoutineScheduler::stop_with_prefix(const Component& owner, std::string_view prefix) {
    for (auto& e : entries_)
        if (!e.stopped && e.owner == owner.slot_id() &&
            std::string_view(e.name).substr(0, prefix.size()) == prefix)
            kill(e);
}

void RoutineScheduler::stop_everything() {
    for (auto& e : entries_)
        if (!e.stopped) kill(e);
}

bool RoutineScheduler::is_running(const Component& owner, std::string_view name) const {
    for (const auto& e : entries_)
        if (!e.stopped && e.owner == owner.slot_id() && e.name == name) return true;
    return false;
}

bool RoutineScheduler::is_running(RoutineHandle h) const {
    for (const auto& e : entries_)
        if (!e.stopped && e.id == h.id) return true;
    return false;
}

std::size_t RoutineScheduler::live_count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

bool RoutineScheduler::due(const Entry& e) const {
    if (e.stopped || e.running) return false;
    // Nothing waits less than one frame: a wait set in this frame resumes in a later one.
    if (clock_.frame_count() < e.not_before && e.kind != RoutineWait::Kind::end_of_frame)
        return false;
    switch (e.kind) {
        case RoutineWait::Kind::none:
        case RoutineWait::Kind::next_frame:
            return true;
        case RoutineWait::Kind::game_seconds:
            return clock_.time() + time_slack >= e.deadline;
        case RoutineWait::Kind::real_seconds:
            return clock_.real_time() + time_slack >= e.deadline;
        case RoutineWait::Kind::end_of_frame:
            return false;
    }
    return false;
}

void RoutineScheduler::resume_frame_waits() {
    // Routines started during this pass have already run to their first wait; skip them.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i)
        if (due(entries_[i])) run(i);
    if (resume_depth_ == 0) compact();
}

void RoutineScheduler::resume_end_of_frame() {
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.stopped && !e.running && e.kind == RoutineWait::Kind::end_of_frame) run(i);
    }
    if (resume_depth_ == 0) compact();
}

void RoutineScheduler::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.stopped && !e.running; }),
                   entries_.end());
}

}  // namespace engine
