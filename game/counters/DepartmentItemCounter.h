#pragma once
// The department item counter: counts the finished steps of a department (packs filled,
// make-up put on, drinks taken) and, at its limit, runs the department's leave sequence.
//
// The count is class-wide: every counter of one class in a scene counts together. It starts
// from 0 once per visit of a scene, however many counters wake up during the visit, and the
// leave sequence runs once per visit, so a department ends once and adds its good once.
//
// Members: SCW_Product (daily products), SCW_Candy, SCW_Beverage and SceneChangeWait
// (make-up). A new member derives from CountedPerClass<Itself> and says how long the leave
// waits and what it does then:
//
//   class SCW_Candy : public CountedPerClass<SCW_Candy> {
//       float leave_wait() const override { return 1.5f; }
//       void closing_steps() override;   // show obj, put the candy into the cart
//   };
//
// Scenes set `limit` and `obj` and call Increase() from a button, an animation event or
// another behaviour of the department.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class DepartmentItemCounter : public engine::Component {
  public:
    int limit = 2;
    engine::Ref<engine::Object> obj;

    void start() override;

    // One more step is finished.
    void Increase();

    // This class's count, as the department's other behaviours see it.
    int count() { return visit_state().i; }
    // True once the leave sequence of this class has started during this visit.
    bool leaving() { return visit_state().leaving; }

  protected:
    // The class-wide state of one counter class.
    struct ClassWide {
        int& i;
        std::uint64_t& visit;
        bool& leaving;
    };
    virtual ClassWide class_wide() = 0;
    // The class-wide state, first reset if a new scene visit has begun.
    ClassWide visit_state();

    virtual float leave_wait() const = 0;
    virtual void closing_steps() = 0;
    virtual void on_counted(int /*count*/) {}

    engine::Routine WaitAN();
};

// Gives each counter class its own class-wide count.
template <class Self>
class CountedPerClass : public DepartmentItemCounter {
  public:
    static inline int i = 0;

  protected:
    ClassWide class_wide() override { return {i, counted_visit_, leaving_}; }

  private:
    static inline std::uint64_t counted_visit_ = 0;
    static inline bool leaving_ = false;
};
