#pragma once
// An animator controller: the states, parameters and transitions read from a content file
// (content/anim/<name>.json, format in content/README.md, "Animator controllers").
// Controllers are plain data shared by every animator that names them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"

namespace engine {

class Assets;

// What a track keys. Transform properties act on the target object itself; `component`
// properties go through Component::animated_property / set_animated_property.
enum class TrackProperty : std::uint8_t { position, rotation, scale, active, component };

// How keyed values blend between keys.
enum class ValueKind : std::uint8_t { number, vector, color, sprite, flag };

struct Keyframe {
    float time = 0;
    AnimatedValue value;
    Vec2 vector;  // ValueKind::vector
};

struct AnimationTrack {
    std::string target;  // path from the animator's object; "" for the object itself
    TrackProperty property = TrackProperty::position;
    std::string component_type;  // optional class name restricting a component property
    std::string property_name;   // e.g. "color", "fill_amount", "size"
    ValueKind kind = ValueKind::number;
    std::vector<Keyframe> keys;  // sorted by time, at least one
};

struct AnimationEvent {
    float time = 0;
    std::string operation;
    Argument argument;
};

struct AnimationClip {
    float duration = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

struct AnimatorCondition {
    int parameter = 0;  // index into AnimatorController::parameters
    bool value = true;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1: from any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    // Waits until the source clip has played to its end (once per loop for looping clips).
    bool at_end = false;
};

struct AnimatorParameter {
    std::string name;
    bool default_value = false;
};

struct AnimatorController {
    std::string path;
    std::vector<AnimatorState> states;
    int default_state = 0;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;

    int find_state(std::string_view name) const;      // -1 when absent
    int find_parameter(std::string_view name) const;  // -1 when absent
};

// Parses a controller from JSON text; nullopt with `error` filled on bad data. Sprites named
// by keys are loaded through `assets`.
std::optional<AnimatorController> parse_animator_controller(std::string_view json_text,
                                                            std::string path, Assets& assets,
                                                            std::string& error);

}  // namespace engine
