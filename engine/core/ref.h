#pragma once
// Handles that read empty once their target is destroyed.
//
// Every object and component takes a slot in one process-wide table; a handle is the slot's
// {index, generation}. Destroying bumps the generation, so stale handles resolve to nullptr
// instead of dangling. The table is process-wide (not per world) so that class-wide handles
// that outlive a world, as in tests that build one world after another, stay safe.
#include <cassert>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

struct SlotId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a live slot
    friend constexpr bool operator==(SlotId, SlotId) = default;
};

class Tracked;

class SlotTable {
  public:
    static SlotTable& global();
    SlotId add(Tracked* target);
    void remove(SlotId id);
    Tracked* get(SlotId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.target : nullptr;
    }

  private:
    struct Slot {
        Tracked* target = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// Base of everything a handle can name.
class Tracked {
  public:
    Tracked() : id_(SlotTable::global().add(this)) {}
    virtual ~Tracked() { SlotTable::global().remove(id_); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    SlotId slot_id() const { return id_; }
    // Makes every handle to this read empty from now on, before the memory is freed.
    void invalidate() { SlotTable::global().remove(id_); }

  private:
    SlotId id_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : id_(target ? target->slot_id() : SlotId{}) {}  // NOLINT: implicit on purpose
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : id_(other.slot_id()) {}  // NOLINT

    T* get() const { return static_cast<T*>(SlotTable::global().get(id_)); }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing an empty handle");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { id_ = {}; }
    SlotId slot_id() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

  private:
    SlotId id_;
};

}  // namespace engine
