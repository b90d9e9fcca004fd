#pragma once
// Components live on objects. Behaviours (the game's classes) are components that override
// the lifecycle hooks below; the world calls a hook only on classes that override it.
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/routine/routine.h"

namespace engine {

class Object;
class World;
class Collider2D;
struct ClassInfo;
template <class C>
class ClassBuilder;
template <class T>
const ClassInfo& register_class(const char* name);

// One keyed value of an animation clip; which member counts depends on the property.
struct AnimatedValue {
    float number = 0;
    Color color;
    const Sprite* sprite = nullptr;
    bool flag = false;
};

class Component : public Tracked {
  public:
    ~Component() override;

    Object& object() const { return *object_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    // Runs on-enable / on-disable when the object is active in the hierarchy.
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;
    bool has_started() const { return started_; }

    virtual const ClassInfo& class_info() const = 0;

    // Lifecycle hooks. Public so the registry can tell which a class overrides.
    virtual void awake() {}
    virtual void start() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void fixed_update() {}
    virtual void on_trigger_enter(Collider2D& /*other*/) {}
    virtual void on_input_event() {}

    // Engine services: called when the component joins its object and before it is freed,
    // whatever the object's activity (for systems that keep lists of their components).
    virtual void attached() {}
    virtual void detached() {}

    // Properties an animator may key ("color", "alpha", "sprite", "fill_amount", ...),
    // resolved to an index once when a clip binds; -1 when the class has no such property.
    virtual int animated_property(std::string_view /*name*/) const { return -1; }
    virtual void set_animated_property(int /*property*/, const AnimatedValue& /*value*/) {}

    // Timed sequences. They end when the object is deactivated or destroyed, not when this
    // component is only disabled. Starting one on an inactive object fails with a log line.
    RoutineHandle start_routine(Routine routine, std::string_view name = {});
    void stop_routine(RoutineHandle handle);
    void stop_routine(std::string_view name);
    void stop_all_routines();
    // Calls the operation `name` (no argument) of this component after `delay` game seconds.
    void invoke(std::string_view operation, float delay);
    void cancel_invoke(std::string_view operation = {});
    bool is_invoking(std::string_view operation) const;

  private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool start_queued_ = false;
    // on_enable was sent and no on_disable since: on_disable only ever follows an on_enable.
    bool enable_sent_ = false;
    bool being_destroyed_ = false;
};

// Declares a component class to the registry; pair with ENGINE_REGISTER in the source file.
// Hooks may be overridden in any section; the registry is a friend so it can see them.
#define ENGINE_CLASS(Type)                                                   \
  public:                                                                    \
    static const ::engine::ClassInfo& static_class_info();                   \
    const ::engine::ClassInfo& class_info() const override {                 \
        return static_class_info();                                          \
    }                                                                        \
    static void describe(::engine::ClassBuilder<Type>& c);                   \
    template <class T>                                                       \
    friend const ::engine::ClassInfo& ::engine::register_class(const char*); \
                                                                             \
  private:

}  // namespace engine
