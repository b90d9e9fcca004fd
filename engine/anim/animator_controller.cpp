/*
 * Turns the JSON text of an animator controller into an AnimatorController: parameters, states
 * with their clips, and the transitions between them. The parse works downwards from controller to
 * state to track to key, and stops at the first problem. Helpers return false with the reason in
 * `error`, and callers put their own context in front of it as it travels up. The form `return
 * error = ..., false` sets the message and then returns the value after the comma. Parameters and
 * states are read before the default state and the transitions, which refer to them by name and
 * are stored as indices.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/content_number.h"
#include "engine/storage/json_text.h"

namespace engine {

using nlohmann::json;

// Gives the position in `states`, or -1. Transitions and default_state keep this number, so the
// list must not be reordered once they are resolved.
int AnimatorController::find_state(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Gives the position in `parameters`, or -1; transition conditions store this index instead of the
// name.
int AnimatorController::find_parameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Takes "#RRGGBB" or "#RRGGBBAA"; the caller has already seen the '#', so only the length is
// checked here. Without the last pair alpha stays 1. "#FF8000" gives 255/255 = 1, 128/255 = about
// 0.5, 0 and alpha 1.
bool parse_hex_color(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        char buf[3] = {s[i], s[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(buf, &end, 16);
        // strtol stops at the first character it cannot use, so a pair like "0G" ends early and is
        // refused.
        if (end != buf + 2) return false;
        parts[k] = static_cast<float>(v) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// Also true for an empty list; kind_of turns that away by its size.
bool all_numbers(const json& j) {
    return std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); });
}

// The kind of a keyed value, read from the JSON value itself.
std::optional<ValueKind> kind_of(const json& v) {
    if (v.is_boolean()) return ValueKind::flag;
    if (v.is_number()) return ValueKind::number;
    // null is a sprite key that shows no sprite, so it may stand in one track beside sprite names.
    if (v.is_null()) return ValueKind::sprite;
    // The leading '#' decides, so a sprite whose name starts with '#' cannot be keyed.
    if (v.is_string())
        return v.get<std::string>().starts_with("#") ? ValueKind::color : ValueKind::sprite;
    // The length tells the two apart: [1, 2] is a vector, while [1, 0.5, 0] is a colour with or
    // without a fourth number for alpha.
    if (v.is_array() && all_numbers(v)) {
        if (v.size() == 2) return ValueKind::vector;
        if (v.size() == 3 || v.size() == 4) return ValueKind::color;
    }
    return std::nullopt;
}

// `kind` must be the one kind_of gave for this same value: the get<>() calls and the indexing
// below do not check the type again. A plain number for a scale has the kind vector without being
// a list, so parse_track handles it before coming here.
bool read_value(const json& v, ValueKind kind, Keyframe& key, Assets& assets, std::string& error) {
    switch (kind) {
        case ValueKind::flag:
            key.value.flag = v.get<bool>();
            return true;
        case ValueKind::number:
            return read_content_number(v, key.value.number, error);
        case ValueKind::vector:
            if (!read_content_number(v[0], key.vector.x, error) ||
                !read_content_number(v[1], key.vector.y, error))
                return false;
            // The first number is kept twice, so code that reads the key as a plain number gets x.
            key.value.number = key.vector.x;
            return true;
        case ValueKind::color:
            if (v.is_string()) {
                if (!parse_hex_color(v.get<std::string>(), key.value.color))
                    return error = "bad colour \"" + v.get<std::string>() + "\"", false;
                return true;
            }
            // Alpha is 1 unless the list has a fourth number.
            key.value.color.a = 1.0f;
            return read_content_number(v[0], key.value.color.r, error) &&
                   read_content_number(v[1], key.value.color.g, error) &&
                   read_content_number(v[2], key.value.color.b, error) &&
                   (v.size() < 4 || read_content_number(v[3], key.value.color.a, error));
        case ValueKind::sprite:
            if (v.is_null()) return key.value.sprite = nullptr, true;
            key.value.sprite = assets.sprite(v.get<std::string>());
            // An unknown sprite name fails the whole controller; null is the way to ask for none.
            if (!key.value.sprite)
                return error = "no sprite \"" + v.get<std::string>() + "\"", false;
            return true;
    }
    return false;
}

// Turns a misspelt key into an error: "loops" for "loop" would otherwise be ignored and leave the
// default in force. Callers make sure first that `j` is an object.
bool check_keys(const json& j, std::initializer_list<const char*> allowed, std::string& error) {
    for (auto& item : j.items()) {
        const std::string& k =
            item.key();  // a plain reference: clang before 16 cannot capture bindings
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return k == a; }) ==
            allowed.end())
            return error = "unknown key \"" + k + "\"", false;
    }
    return true;
}

// Reads one track: what it animates, then its keys. The target path and the component's class name
// are stored as text and not looked up here, so a wrong one passes this parse.
bool parse_track(const json& j, AnimationTrack& track, Assets& assets, std::string& error) {
    if (!j.is_object()) return error = "a track must be an object", false;
    if (!check_keys(j, {"target", "component", "property", "keys"}, error)) return false;
    if (j.contains("target")) {
        if (!j["target"].is_string()) return error = "\"target\" must be a path", false;
        track.target = j["target"].get<std::string>();
    }
    // `j` is const, and [] with a missing key is undefined on a const json object, so contains()
    // has to come first here and in the other tests of this kind.
    if (!j.contains("property") || !j["property"].is_string())
        return error = "missing \"property\"", false;
    track.property_name = j["property"].get<std::string>();
    if (j.contains("component")) {
        if (!j["component"].is_string()) return error = "\"component\" must be a class name", false;
        track.component_type = j["component"].get<std::string>();
    }
    const std::string& p = track.property_name;
    std::optional<ValueKind> wanted;
    // The four built-in names count only when no "component" is given; with one, "position" means
    // that component's own property. Each comma joins two assignments into the one branch. For
    // component properties `wanted` stays empty, and the keys alone decide the kind.
    if (track.component_type.empty() && p == "position")
        track.property = TrackProperty::position, wanted = ValueKind::vector;
    else if (track.component_type.empty() && p == "rotation")
        track.property = TrackProperty::rotation, wanted = ValueKind::number;
    else if (track.component_type.empty() && p == "scale")
        track.property = TrackProperty::scale, wanted = ValueKind::vector;
    else if (track.component_type.empty() && p == "active")
        track.property = TrackProperty::active, wanted = ValueKind::flag;
    else
        track.property = TrackProperty::component;

    // The list must not be empty: the kind is taken from the keys below, and parse_state calls
    // keys.back() on each track.
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        return error = "\"" + p + "\": \"keys\" must be a non-empty list", false;
    std::optional<ValueKind> kind;
    for (const json& k : j["keys"]) {
        if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value"))
            return error = "\"" + p + "\": a key is {\"time\": seconds, \"value\": ...}", false;
        if (!check_keys(k, {"time", "value"}, error)) return false;
        const json& v = k["value"];
        std::optional<ValueKind> this_kind = kind_of(v);
        // A single number scales both axes.
        if (track.property == TrackProperty::scale && v.is_number()) this_kind = ValueKind::vector;
        if (!this_kind)
            return error =
                       "\"" + p + "\": a value that is no number, vector, colour, sprite or flag",
                   false;
        // Holds built-in properties to their kind. A position of [1, 2, 0] reads as a colour
        // because of its three numbers, and is refused here.
        if (wanted && *this_kind != *wanted)
            return error = "\"" + p + "\": wrong kind of value", false;
        // The track stores one kind for all its keys, so they must agree. A scale may still mix 2
        // with [1, 2], since both count as vectors by now.
        if (kind && *kind != *this_kind)
            return error = "\"" + p + "\": keys of different kinds", false;
        kind = this_kind;
        Keyframe key;
        // The right side is built before the assignment, so `error` there still holds the reader's
        // own reason.
        if (!read_content_number(k["time"], key.time, error))
            return error = "\"" + p + "\": time: " + error, false;
        // A scale of 1.5 becomes (1.5, 1.5). read_value would index the number as if it were a
        // list.
        if (track.property == TrackProperty::scale && v.is_number()) {
            if (!read_content_number(v, key.vector.x, error))
                return error = "\"" + p + "\": " + error, false;
            key.vector.y = key.vector.x;
        } else if (!read_value(v, *kind, key, assets, error)) {
            return error = "\"" + p + "\": " + error, false;
        }
        track.keys.push_back(key);
    }
    track.kind = *kind;
    // Keys may be written in any order. The stable sort keeps keys with equal times in file order:
    // times 1, 0, 1 become 0, the first 1, the second 1.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return true;
}

// Keeps the JSON type in the stored argument. Integers are tested before numbers because
// is_number() is true for them too: 3 is stored as an int and 3.0 as a float.
bool parse_argument(const json& j, Argument& out, std::string& error) {
    if (j.is_null())
        out = std::monostate{};
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (j.is_number_integer()) {
        int whole = 0;
        if (!read_content_integer(j, whole, error)) return false;
        out = whole;
    } else if (j.is_number()) {
        float number = 0;
        if (!read_content_number(j, number, error)) return false;
        out = number;
    } else if (j.is_string())
        out = j.get<std::string>();
    else
        return error = "an event argument is a number, a string, true/false or null", false;
    return true;
}

// Reads one state and its clip. Whatever the JSON leaves out keeps the default of the struct,
// except the duration, which is worked out at the end.
bool parse_state(const json& j, AnimatorState& state, Assets& assets, std::string& error) {
    if (!j.is_object()) return error = "a state must be an object", false;
    if (!check_keys(j, {"name", "duration", "loop", "tracks", "events", "comment"}, error))
        return false;
    if (!j.contains("name") || !j["name"].is_string())
        return error = "a state needs a \"name\"", false;
    // The name is read before the rest so that `where` can put it into later messages.
    state.name = j["name"].get<std::string>();
    auto where = [&](const std::string& e) { return "state \"" + state.name + "\": " + e; };
    AnimationClip& clip = state.clip;
    if (j.contains("duration")) {
        // Zero is allowed, a negative length is not.
        if (!j["duration"].is_number() || j["duration"].get<float>() < 0)
            return error = where("\"duration\" must be a number of seconds"), false;
        if (!read_content_number(j["duration"], clip.duration, error))
            return error = where("\"duration\": " + error), false;
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return error = where("\"loop\" must be true or false"), false;
        clip.loop = j["loop"].get<bool>();
    }
    if (j.contains("tracks")) {
        if (!j["tracks"].is_array()) return error = where("\"tracks\" must be a list"), false;
        for (const json& t : j["tracks"]) {
            AnimationTrack track;
            // Contexts stack up from the inside: parse_track reports "position": wrong kind of
            // value, and this makes it state "open": "position": wrong kind of value.
            if (!parse_track(t, track, assets, error)) return error = where(error), false;
            clip.tracks.push_back(std::move(track));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) return error = where("\"events\" must be a list"), false;
        for (const json& e : j["events"]) {
            // Checks the shape before check_keys and the reads below, which rely on an object with
            // both entries present.
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() ||
                !e.contains("operation") || !e["operation"].is_string())
                return error = where("an event is {\"time\": seconds, \"operation\": name}"), false;
            if (!check_keys(e, {"time", "operation", "argument"}, error))
                return error = where(error), false;
            AnimationEvent event;
            if (!read_content_number(e["time"], event.time, error))
                return error = where("an event's time: " + error), false;
            // The operation is kept as a name only; whether anything answers to it is not checked
            // here.
            event.operation = e["operation"].get<std::string>();
            if (e.contains("argument") && !parse_argument(e["argument"], event.argument, error))
                return error = where(error), false;
            clip.events.push_back(std::move(event));
        }
        // Sorted by time like the keys, with events of the same time left in file order.
        std::stable_sort(
            clip.events.begin(), clip.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // Without a duration the clip lasts until its last key or event.
    if (!j.contains("duration")) {
        // Asks whether the JSON had the entry, not whether the duration is 0, so an explicit 0
        // stays. The keys are sorted by now, so back() is the latest: last keys at 0.5 and an
        // event at 0.8 give 0.8. With a written duration, keys and events beyond it are kept and
        // not reported.
        for (const auto& t : clip.tracks)
            clip.duration = std::max(clip.duration, t.keys.back().time);
        for (const auto& e : clip.events) clip.duration = std::max(clip.duration, e.time);
    }
    return true;
}

}  // namespace

// Returns the finished controller, or nullopt with the reason in `error`; a half-read one is not
// handed out. `path` is only stored in the result, and `assets` is used to look up the sprites
// that keys name.
std::optional<AnimatorController> parse_animator_controller(std::string_view json_text,
                                                            std::string path, Assets& assets,
                                                            std::string& error) {
    std::optional<json> parsed = parse_json_text(json_text, error);
    if (!parsed) return std::nullopt;
    json& j = *parsed;
    if (!j.is_object()) return error = "a controller must be an object", std::nullopt;
    if (!check_keys(j, {"parameters", "default_state", "states", "transitions", "comment"}, error))
        return std::nullopt;

    AnimatorController c;
    c.path = std::move(path);
    if (j.contains("parameters")) {
        if (!j["parameters"].is_object())
            return error = "\"parameters\" must map names to true/false", std::nullopt;
        // nlohmann's json keeps object entries sorted by name, so the indices follow the alphabet
        // and not the file: "open" written before "busy" still gives busy 0 and open 1.
        for (auto& [name, value] : j["parameters"].items()) {
            if (!value.is_boolean())
                return error = "parameter \"" + name + "\": the default must be true or false",
                       std::nullopt;
            c.parameters.push_back({name, value.get<bool>()});
        }
    }
    if (!j.contains("states") || !j["states"].is_array() || j["states"].empty())
        return error = "\"states\" must be a non-empty list", std::nullopt;
    for (const json& s : j["states"]) {
        AnimatorState state;
        if (!parse_state(s, state, assets, error)) return std::nullopt;
        // Looked up before the state is added, so it cannot find itself. A second state of the
        // same name could not be reached, since find_state returns the first match.
        if (c.find_state(state.name) >= 0)
            return error = "state \"" + state.name + "\" appears twice", std::nullopt;
        c.states.push_back(std::move(state));
    }
    if (j.contains("default_state")) {
        if (!j["default_state"].is_string())
            return error = "\"default_state\" must be a state name", std::nullopt;
        // Possible only after all states are in the list. Without the entry the struct's default
        // stays.
        c.default_state = c.find_state(j["default_state"].get<std::string>());
        if (c.default_state < 0)
            return error = "no state \"" + j["default_state"].get<std::string>() +
                           "\" for \"default_state\"",
                   std::nullopt;
    }
    if (j.contains("transitions")) {
        if (!j["transitions"].is_array())
            return error = "\"transitions\" must be a list", std::nullopt;
        for (const json& t : j["transitions"]) {
            if (!t.is_object() || !t.contains("from") || !t["from"].is_string() ||
                !t.contains("to") || !t["to"].is_string())
                return error =
                           "a transition is {\"from\": state or \"any\", \"to\": state, \"when\": "
                           "{...}}",
                       std::nullopt;
            if (!check_keys(t, {"from", "to", "when", "at_end", "comment"}, error))
                return std::nullopt;
            AnimatorTransition tr;
            std::string from = t["from"].get<std::string>(), to = t["to"].get<std::string>();
            // "any" leaves `from` at its default and is not looked up, so a state with that name
            // cannot be singled out as a source. As a target "any" has no special meaning and is
            // searched for like other names.
            if (from != "any") {
                tr.from = c.find_state(from);
                if (tr.from < 0)
                    return error = "transition from unknown state \"" + from + "\"", std::nullopt;
            }
            tr.to = c.find_state(to);
            if (tr.to < 0)
                return error = "transition to unknown state \"" + to + "\"", std::nullopt;
            if (t.contains("when")) {
                if (!t["when"].is_object())
                    return error = "\"when\" must map parameters to true/false", std::nullopt;
                // Each entry becomes a pair of parameter index and wanted value. An empty "when"
                // adds none and so counts as having no conditions.
                for (auto& [name, value] : t["when"].items()) {
                    int p = c.find_parameter(name);
                    if (p < 0)
                        return error = "transition on unknown parameter \"" + name + "\"",
                               std::nullopt;
                    if (!value.is_boolean())
                        return error = "condition on \"" + name + "\" must be true or false",
                               std::nullopt;
                    tr.conditions.push_back({p, value.get<bool>()});
                }
            }
            // A transition without conditions would fire at once and forever: it waits for
            // the end of the clip unless told otherwise.
            tr.at_end = tr.conditions.empty();
            // An explicit value wins both ways: true makes a transition with conditions wait for
            // the end of the clip as well, and false lifts the wait from one without conditions.
            if (t.contains("at_end")) {
                if (!t["at_end"].is_boolean())
                    return error = "\"at_end\" must be true or false", std::nullopt;
                tr.at_end = t["at_end"].get<bool>();
            }
            // Transitions stay in file order; unlike keys and events they are not sorted.
            c.transitions.push_back(std::move(tr));
        }
    }
    return c;
}

}  // namespace engine
