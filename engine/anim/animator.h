#pragma once
// The Animator component and the Animators service that advances them.
//
//   auto* anim = object.get_component<engine::Animator>();
//   anim->set_bool("open", true);   // transitions react on the next advance
//   anim->play("shake");            // jump to a state now; unknown names log and do nothing
//
//   int open = anim->parameter_id("open");  // once, where the behaviour takes its animator
//   anim->set_bool(open, true);              // then every frame, without a name search
//
// A disabled animator (or one on an inactive object) does not advance. Enabling it again
// starts its default state with the parameters back at their defaults.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

namespace engine {

class Animator : public Component {
    ENGINE_CLASS(Animator)
  public:
    // Content path of the controller, e.g. "anim/door.json".
    std::string controller;

    // Replaces the controller and starts its default state (when active and enabled).
    // Parameter ids resolved before it belong to the old controller: resolve them again.
    void set_controller(std::string_view content_path);
    const AnimatorController* controller_data() const { return data_; }

    void play(std::string_view state);
    void set_bool(std::string_view parameter, bool value);
    bool get_bool(std::string_view parameter) const;
    // The id of a parameter of the controller, -1 (one log line) when it has none of that
    // name. An id stays good while the controller does, across disable and enable too.
    int parameter_id(std::string_view parameter) const;
    // By id: -1 or an id out of range does nothing and reads false, without a log line (the
    // unknown name was reported when it was resolved).
    void set_bool(int parameter, bool value);
    bool get_bool(int parameter) const;
    // The playing state's name; "" before a controller is running.
    const std::string& current_state() const;
    bool is_in_state(std::string_view state) const { return current_state() == state; }
    // Seconds since the current state started (not wrapped for looping clips).
    float state_time() const { return time_; }
    // True once a non-looping clip has reached its end.
    bool state_finished() const;

    // Moves the animation on by dt seconds: transitions, then keys, then events.
    // The Animators service calls it every frame; tests and tools may call it directly.
    void advance(float dt);

    void attached() override;
    void detached() override;
    void on_enable() override;

  private:
    void play_operation(std::string state) { play(state); }
    struct Binding {
        const AnimationTrack* track = nullptr;
        Ref<Object> object;
        Ref<Component> component;
        int property = -1;
        int property_y = -1;     // second index for two-number component properties
        std::size_t cursor = 0;  // last key segment used, to skip the search next frame
    };
    bool ensure_controller();
    void start_state(int state);
    void bind_tracks();
    void apply_tracks(float clip_time);
    void fire_events(float from, float to, bool include_from);
    bool take_transition(bool clip_ended);
    float clip_time_of(float time) const;

    const AnimatorController* data_ = nullptr;
    std::string loaded_path_;
    std::vector<bool> parameters_;
    std::vector<Binding> bindings_;
    int state_ = -1;
    unsigned state_serial_ = 0;  // bumped at every state start, so callbacks can tell
    float time_ = 0;
    bool fresh_ = true;  // no advance since the state started: events at time 0 still due
};

// Advances every active, enabled animator once per frame after the updates, and keeps the
// parsed controllers.
class Animators : public Service {
  public:
    explicit Animators(World& world);
    ServiceOrder order() const override { return ServiceOrder::animators; }
    void after_update() override;

    // The parsed controller of a content path; nullptr (one log line) when it is bad.
    const AnimatorController* controller(std::string_view content_path);
    // Registers a controller from JSON text under a path, replacing a cached one (tests, tools).
    const AnimatorController* add_controller(std::string content_path, std::string_view json_text);

    void add(Animator& animator);
    void remove(Animator& animator);
    std::size_t count() const { return animators_.size(); }

  private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animator>>
        walking_;  // reused copy: enabling, disabling or adding during a pass
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> controllers_;
    std::map<std::string, bool, std::less<>> failed_;
    // Replaced controllers stay alive: running animators still point into them.
    std::vector<std::unique_ptr<AnimatorController>> retired_;
};

}  // namespace engine
