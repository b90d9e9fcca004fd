/*
 * Plays the animation states of a parsed controller on an object and the objects its tracks name.
 * Starting a state resolves its tracks into bindings; after that advance() takes at most one
 * transition, moves the time on, writes the interpolated key values and then fires the events
 * passed. Writing values and firing events can run code that starts another state, so
 * state_serial_ is compared after such calls and the old pass is dropped. The service drives this
 * once per frame and shares parsed controllers by path.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER(Animator)
void Animator::describe(ClassBuilder<Animator>& c) {
    c.field("controller", &Animator::controller);
    // Reachable by name, so an animation event can name "play" with a state as its argument and
    // switch this same animator.
    c.operation("play", &Animator::play_operation);
}

namespace {
// current_state() returns a reference, so the case without a running state needs a string that
// outlives the call.
const std::string no_state;

// Falls back to the controller field while nothing is loaded, so a line about a bad path still
// names that path.
void write(Animator& a, const std::string& what) {
    const AnimatorController* c = a.controller_data();
    a.world().log().write("anim: [" + (c ? c->path : a.controller) + "] " + a.object().name() +
                          ": " + what);
}
}  // namespace

void Animator::attached() {
    world().service<Animators>().add(*this);
}
void Animator::detached() {
    world().service<Animators>().remove(*this);
}

// Clearing loaded_path_ is what forces the reset: if it still matched, ensure_controller() would
// return early and parameters_ would keep their old values.
void Animator::on_enable() {
    // Enabling (again) always starts over: default state, default parameters.
    loaded_path_.clear();
    data_ = nullptr;
    state_ = -1;
    if (ensure_controller()) start_state(data_->default_state);
}

// While inactive this only stores the path and drops the old controller's data; on_enable() starts
// the state later. Giving the same path again asks the service afresh, so a controller replaced
// through add_controller() is picked up.
void Animator::set_controller(std::string_view content_path) {
    controller = std::string(content_path);
    loaded_path_.clear();
    data_ = nullptr;
    state_ = -1;
    bindings_.clear();
    if (is_active_and_enabled() && ensure_controller()) start_state(data_->default_state);
}

// Loads on demand and reports whether data_ is usable. A loaded_path_ equal to controller with
// data_ null marks a failed load, which is not tried again until the path changes or the mark is
// cleared. A new load resets parameters_ but starts no state: that is left to the caller.
bool Animator::ensure_controller() {
    if (loaded_path_ == controller && data_) return true;
    if (controller.empty()) return false;
    if (loaded_path_ == controller) return false;  // already failed, already logged
    loaded_path_ = controller;
    data_ = world().service<Animators>().controller(controller);
    if (!data_) return false;
    parameters_.clear();
    for (const auto& p : data_->parameters) parameters_.push_back(p.default_value);
    return true;
}

// Naming the playing state rewinds it. On a disabled animator the choice is lost at the next
// enable, since on_enable() goes back to the default state.
void Animator::play(std::string_view state) {
    if (!ensure_controller()) {
        write(*this, "no controller to play \"" + std::string(state) + "\"");
        return;
    }
    int index = data_->find_state(state);
    if (index < 0) {
        write(*this, "no state \"" + std::string(state) + "\"");
        return;
    }
    start_state(index);
}

// Only stores the value: take_transition() reads it in an advance, so setting true and then false
// between two advances goes unnoticed.
void Animator::set_bool(std::string_view parameter, bool value) {
    int p = ensure_controller() ? data_->find_parameter(parameter) : -1;
    if (p < 0) {
        write(*this, "no parameter \"" + std::string(parameter) + "\"");
        return;
    }
    parameters_[static_cast<std::size_t>(p)] = value;
}

// Unlike the setter this does not load: before a controller is there it logs and returns false,
// even for a name the controller will have.
bool Animator::get_bool(std::string_view parameter) const {
    int p = data_ ? data_->find_parameter(parameter) : -1;
    if (p < 0) {
        write(const_cast<Animator&>(*this), "no parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    return parameters_[static_cast<std::size_t>(p)];
}

int Animator::parameter_id(std::string_view parameter) const {
    // Before the first advance (a behaviour's start may come first) the controller may not be
    // loaded yet; the service's copy has the same parameter list.
    const AnimatorController* c = data_ && loaded_path_ == controller ? data_ : nullptr;
    if (!c && !controller.empty()) c = world().service<Animators>().controller(controller);
    int p = c ? c->find_parameter(parameter) : -1;
    if (p < 0)
        write(const_cast<Animator&>(*this), "no parameter \"" + std::string(parameter) + "\"");
    return p;
}

// The range check covers an id taken from a controller with more parameters; an id in range is
// written whatever name it had there.
void Animator::set_bool(int parameter, bool value) {
    if (parameter < 0 || !ensure_controller()) return;
    auto p = static_cast<std::size_t>(parameter);
    if (p < parameters_.size()) parameters_[p] = value;
}

bool Animator::get_bool(int parameter) const {
    if (parameter < 0 || !data_) return false;
    auto p = static_cast<std::size_t>(parameter);
    return p < parameters_.size() && parameters_[p];
}

const std::string& Animator::current_state() const {
    return data_ && state_ >= 0 ? data_->states[static_cast<std::size_t>(state_)].name : no_state;
}

// time_ is not clamped, so the comparison keeps holding after the end. A non-looping clip of
// duration 0 reads as finished from the moment it starts.
bool Animator::state_finished() const {
    if (!data_ || state_ < 0) return false;
    const AnimationClip& clip = data_->states[static_cast<std::size_t>(state_)].clip;
    return !clip.loop && time_ >= clip.duration;
}

// The serial changes even when the same state restarts, so a pass in progress notices that too.
// bind_tracks() comes last because it reads state_.
void Animator::start_state(int state) {
    state_ = state;
    ++state_serial_;
    time_ = 0;
    fresh_ = true;
    bind_tracks();
}

// Names are looked up here so that the per-frame pass only follows handles and indexes. A track
// that cannot be resolved is logged and left out while the others play; an object added later is
// not picked up until a state starts again.
void Animator::bind_tracks() {
    bindings_.clear();
    const AnimatorState& state = data_->states[static_cast<std::size_t>(state_)];
    for (const AnimationTrack& track : state.clip.tracks) {
        Object* target = track.target.empty() ? &object() : object().find_path(track.target);
        if (!target) {
            write(*this, "state \"" + state.name + "\": no object \"" + track.target + "\"");
            continue;
        }
        Binding b;
        b.track = &track;
        b.object = target;
        if (track.property == TrackProperty::component) {
            const ClassInfo* type = track.component_type.empty()
                                        ? nullptr
                                        : Registry::global().find(track.component_type);
            if (!track.component_type.empty() && !type) {
                write(*this, "state \"" + state.name + "\": unknown component \"" +
                                 track.component_type + "\"");
                continue;
            }
            Component* enable_fallback = nullptr;
            for (const auto& c : target->components()) {
                if (type && !c->class_info().is_a(*type)) continue;
                if (!enable_fallback) enable_fallback = c.get();
                if (track.kind == ValueKind::vector) {
                    // A vector is bound as two number properties: "offset" needs both "offset.x"
                    // and "offset.y" on the same component, and half a pair does not count.
                    int x = c->animated_property(track.property_name + ".x");
                    int y = c->animated_property(track.property_name + ".y");
                    if (x >= 0 && y >= 0) {
                        b.component = c.get(), b.property = x, b.property_y = y;
                        break;
                    }
                } else if (int p = c->animated_property(track.property_name); p >= 0) {
                    b.component = c.get(), b.property = p;
                    break;
                }
            }
            // Any component can be switched on and off, whether or not it lists "enabled".
            if (!b.component && track.property_name == "enabled" && enable_fallback &&
                track.kind == ValueKind::flag) {
                b.component = enable_fallback;
                // Below 0 tells apply_tracks() to call set_enabled() instead of
                // set_animated_property().
                b.property = -1;
            }
            if (!b.component) {
                write(*this, "state \"" + state.name + "\": nothing on \"" + target->name() +
                                 "\" has property \"" + track.property_name + "\"");
                continue;
            }
        }
        bindings_.push_back(b);
    }
}

// Maps state time to a place in the clip. For a duration of 2, time 5 gives 1 in a looping clip
// and 2 in one that stops. The zero test comes first because fmod by zero gives no number.
float Animator::clip_time_of(float time) const {
    const AnimationClip& clip = data_->states[static_cast<std::size_t>(state_)].clip;
    if (clip.duration <= 0) return 0;
    if (clip.loop) return std::fmod(time, clip.duration);
    return std::min(time, clip.duration);
}

namespace {
// The key segment holding t, starting the search at the last one used.
std::size_t segment(const std::vector<Keyframe>& keys, float t, std::size_t cursor) {
    // Time that went back, as when a loop wraps, restarts the search at the first key. With keys
    // at 0, 0.5 and 1, a t of 0.7 gives index 1. Of several keys at one time the last is chosen,
    // and a t before the first key gives 0.
    if (cursor >= keys.size() || keys[cursor].time > t) cursor = 0;
    while (cursor + 1 < keys.size() && keys[cursor + 1].time <= t) ++cursor;
    return cursor;
}
}  // namespace

void Animator::apply_tracks(float t) {
    // A state start in a callback rebuilds bindings_, which leaves b and i meaningless; the check
    // at the end of the loop body returns before they are used again.
    unsigned serial = state_serial_;
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        Object* o = b.object.get();
        if (!o) continue;
        const auto& keys = b.track->keys;
        b.cursor = segment(keys, t, b.cursor);
        const Keyframe& k0 = keys[b.cursor];
        const bool before_first = t < k0.time;
        const bool last = b.cursor + 1 >= keys.size();
        // Before the first key and from the last one on, both ends are the same key, so span and f
        // are 0 and the value holds.
        const Keyframe& k1 = last || before_first ? k0 : keys[b.cursor + 1];
        float span = k1.time - k0.time;
        // Keys of 10 at 0 s and 20 at 2 s give f = 0.25 at t = 0.5, and so the number 12.5.
        float f = span > 0 ? clamp01((t - k0.time) / span) : 0;
        AnimatedValue v = k0.value;
        Vec2 vec = k0.vector;
        switch (b.track->kind) {
            case ValueKind::number:
                v.number = k0.value.number + (k1.value.number - k0.value.number) * f;
                break;
            case ValueKind::vector:
                vec = k0.vector + (k1.vector - k0.vector) * f;
                break;
            case ValueKind::color:
                v.color = lerp(k0.value.color, k1.value.color, f);
                break;
            case ValueKind::sprite:
            case ValueKind::flag:
                break;  // step: the last key reached holds
        }
        switch (b.track->property) {
            case TrackProperty::position:
                o->transform.position.x = vec.x;
                o->transform.position.y = vec.y;
                break;
            case TrackProperty::rotation:
                o->transform.rotation = v.number;
                break;
            case TrackProperty::scale:
                o->transform.scale.x = vec.x;
                o->transform.scale.y = vec.y;
                break;
            case TrackProperty::active:
                // Only a change is passed on, so frames that merely hold the value do not switch
                // the object again.
                if (o->active_self() != v.flag) o->set_active(v.flag);
                break;
            case TrackProperty::component: {
                Component* c = b.component.get();
                if (!c) break;
                if (b.property < 0) {
                    if (c->enabled() != v.flag) c->set_enabled(v.flag);
                } else if (b.track->kind == ValueKind::vector) {
                    AnimatedValue x;
                    x.number = vec.x;
                    c->set_animated_property(b.property, x);
                    x.number = vec.y;
                    c->set_animated_property(b.property_y, x);
                } else {
                    c->set_animated_property(b.property, v);
                }
                break;
            }
        }
        // Switching objects on and off runs callbacks that may play another state.
        if (serial != state_serial_) return;
    }
}

// Works in unwrapped state time, excluding from and including to, so an event on the border of two
// frames fires once: at 0.5 it is due in 0.4 to 0.5 but not in 0.5 to 0.6. include_from adds the
// start itself on the first advance, without which an event at 0 would be missed.
void Animator::fire_events(float from, float to, bool include_from) {
    const AnimationClip& clip = data_->states[static_cast<std::size_t>(state_)].clip;
    if (clip.events.empty()) return;
    // An operation may destroy this animator, so after a call the handle is tested before any
    // member is read.
    Ref<Animator> self = this;
    unsigned serial = state_serial_;
    auto fire = [&](const AnimationEvent& e) {
        // Collected as handles before any call, because an operation may change the component
        // list.
        std::vector<Ref<Component>> targets;
        for (const auto& c : object().components())
            if (c->class_info().find_operation(e.operation)) targets.emplace_back(c.get());
        if (targets.empty()) {
            write(*this, "no behaviour has operation \"" + e.operation + "\"");
            return;
        }
        for (auto& r : targets)
            if (Component* c = r.get())
                if (!call_operation(*c, e.operation, e.argument))
                    write(*this, "operation \"" + e.operation + "\" does not take that argument");
    };
    auto due = [&](float at) { return (at > from || (include_from && at >= from)) && at <= to; };
    bool repeat = clip.loop && clip.duration > 0;
    // A huge frame on a short loop still fires a bounded number of times.
    int first_cycle = repeat ? static_cast<int>(std::floor(from / clip.duration)) : 0;
    // Walks the laps the span touches. With a duration of 1, from 0.9 to 2.1 visits laps 0, 1 and
    // 2, and an event at 0.2 is due once, at 1.2. After 64 laps the rest of the span is dropped,
    // not carried over.
    for (int cycle = first_cycle, n = 0; n < 64; ++cycle, ++n) {
        float base = repeat ? static_cast<float>(cycle) * clip.duration : 0;
        if (base > to) break;
        for (const AnimationEvent& e : clip.events) {
            if (repeat && e.time >= clip.duration && e.time > 0) continue;
            if (!due(base + e.time)) continue;
            fire(e);
            if (!self.get() || serial != state_serial_ || !is_active_and_enabled()) return;
        }
        if (!repeat) break;
    }
}

// The first match in list order wins. A transition that names its own state as source can restart
// it, unlike "any".
bool Animator::take_transition(bool clip_ended) {
    for (const AnimatorTransition& t : data_->transitions) {
        if (t.from >= 0 && t.from != state_) continue;
        if (t.from < 0 && t.to == state_) continue;  // "any" never restarts the playing state
        if (t.at_end && !clip_ended) continue;
        // An empty condition list holds too, which leaves at_end as the only brake.
        bool hold =
            std::all_of(t.conditions.begin(), t.conditions.end(), [&](const AnimatorCondition& c) {
                return parameters_[static_cast<std::size_t>(c.parameter)] == c.value;
            });
        if (!hold) continue;
        start_state(t.to);
        return true;
    }
    return false;
}

// Transitions come first, so dt goes to the new state. With an at_end transition, a 0.5 s clip at
// 0.45 and a dt of 0.1 reaches 0.55 and shows its end pose; the next advance starts the following
// state at 0.1, and the 0.05 left over is not carried across.
void Animator::advance(float dt) {
    if (loaded_path_ != controller || !data_) {
        if (controller.empty() || loaded_path_ == controller) return;
        if (!ensure_controller()) return;
        start_state(data_->default_state);
    }
    if (state_ < 0) return;
    const AnimationClip* clip = &data_->states[static_cast<std::size_t>(state_)].clip;
    // fresh_ keeps a state of duration 0 from ending before its keys and events have had one
    // advance. A looping clip counts as ended from its first full lap on, since time_ is not
    // wrapped.
    bool ended = !fresh_ && clip->duration >= 0 && time_ >= clip->duration;
    if (take_transition(ended)) clip = &data_->states[static_cast<std::size_t>(state_)].clip;

    // Taken after the transition, whose own state start must not count as an interruption.
    unsigned serial = state_serial_;
    float from = time_;
    time_ += dt;
    bool include_from = fresh_;
    // Cleared before the tracks are applied: a callback that starts a state sets it again, and
    // clearing it later would lose that state's events at 0.
    fresh_ = false;
    apply_tracks(clip_time_of(time_));
    if (serial != state_serial_) return;
    fire_events(from, time_, include_from);
}

// --- the service ---------------------------------------------------------------------------

Animators::Animators(World& world) : Service(world) {}

// An animator added during the walk waits for the next frame, one that is gone reads as empty, and
// one disabled meanwhile is skipped when its turn comes.
void Animators::after_update() {
    float dt = world().clock().delta_time();
    walking_ = animators_;
    for (auto& r : walking_)
        if (Animator* a = r.get())
            if (a->is_active_and_enabled()) a->advance(dt);
}

void Animators::add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void Animators::remove(Animator& animator) {
    // The leaving animator's handle may already read empty: drop every empty one too.
    std::erase_if(animators_, [&](const Ref<Animator>& r) {
        Animator* a = r.get();
        return a == nullptr || a == &animator;
    });
}

// The cache is asked before failed_, so a good controller stays available even if a later
// replacement did not parse. A path in failed_ gives null without another read or log line.
const AnimatorController* Animators::controller(std::string_view content_path) {
    if (auto it = controllers_.find(content_path); it != controllers_.end())
        return it->second.get();
    if (failed_.count(content_path)) return nullptr;
    std::string error;
    std::optional<std::string> text = world().assets().read_text(content_path, &error);
    if (!text) {
        world().log().write("anim: [" + std::string(content_path) + "] cannot read: " + error);
        failed_[std::string(content_path)] = true;
        return nullptr;
    }
    return add_controller(std::string(content_path), *text);
}

const AnimatorController* Animators::add_controller(std::string content_path,
                                                    std::string_view json_text) {
    std::string error;
    std::optional<AnimatorController> parsed =
        parse_animator_controller(json_text, content_path, world().assets(), error);
    if (!parsed) {
        world().log().write("anim: [" + content_path + "] " + error);
        failed_[content_path] = true;
        return nullptr;
    }
    // The path can be used again from here on; an animator that saw the failure keeps its own mark
    // until it is enabled again or given a controller.
    failed_.erase(content_path);
    auto& slot = controllers_[content_path];
    // Animators playing the old controller go on with it until they load again, so a replacement
    // does not disturb a running state.
    if (slot) retired_.push_back(std::move(slot));
    slot = std::make_unique<AnimatorController>(std::move(*parsed));
    return slot.get();
}

}  // namespace engine
