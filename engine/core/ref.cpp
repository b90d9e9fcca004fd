/*
 * Hands out table slots to tracked targets, reusing the most recently freed one first.
 */
#include "engine/core/ref.h"

namespace engine {

SlotTable& SlotTable::global() {
    static SlotTable table;
    return table;
}

SlotId SlotTable::add(Tracked* target) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        if (slots_.empty()) slots_.emplace_back();  // index 0 stays unused: the empty handle
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].target = target;
    return {index, slots_[index].generation};
}

void SlotTable::remove(SlotId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    // A second remove() with the same id, as after invalidate(), ends here and cannot free the
    // slot twice.
    if (s.generation != id.generation) return;
    s.target = nullptr;
    // Wrapping skips 0, which marks the empty handle.
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(id.index);
}

}  // namespace engine
