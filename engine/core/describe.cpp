/*
 * Turns JSON values into component fields, reporting failure by returning false with a message in
 * `error`. Plain values, colours and assets are read at once, the assets by a lookup through the
 * load context. Object references are only checked for form here; their lookup is queued on the
 * context and fills the field later, so the field must stay at the same address until then. The
 * list helpers serve the templates in the header, which see JSON only as a forward declaration.
 */
#include "engine/core/describe.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/content_number.h"

namespace engine {

std::string prefix_index(std::size_t index, const std::string& error) {
    std::string out = "[";
    out += std::to_string(index);
    out += "]: ";
    out += error;
    return out;
}

bool load_floats(const nlohmann::json& j, float* out, int min_count, int max_count,
                 std::string& error) {
    // The size is checked before anything is written, since `out` has room for only max_count
    // floats. Entries past the end of a shorter list are left as the caller set them.
    if (!j.is_array() || static_cast<int>(j.size()) < min_count ||
        static_cast<int>(j.size()) > max_count) {
        error = "expected a list of " + std::to_string(min_count) +
                (min_count == max_count ? "" : " to " + std::to_string(max_count)) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return error = "expected numbers", false;
        if (!read_content_number(j[i], out[i], error)) return error = prefix_index(i, error), false;
    }
    return true;
}

template <>
bool PlainFieldCodec<int>::load(int& v, const nlohmann::json& j, LoadContext&, std::string& error) {
    return read_content_integer(j, v, error);
}

template <>
bool PlainFieldCodec<float>::load(float& v, const nlohmann::json& j, LoadContext&,
                                  std::string& error) {
    return read_content_number(j, v, error);
}

template <>
bool PlainFieldCodec<bool>::load(bool& v, const nlohmann::json& j, LoadContext&,
                                 std::string& error) {
    if (!j.is_boolean()) return error = "expected true or false", false;
    v = j.get<bool>();
    return true;
}

template <>
bool PlainFieldCodec<std::string>::load(std::string& v, const nlohmann::json& j, LoadContext&,
                                        std::string& error) {
    if (!j.is_string()) return error = "expected a string", false;
    v = j.get<std::string>();
    return true;
}

template <>
bool PlainFieldCodec<Vec2>::load(Vec2& v, const nlohmann::json& j, LoadContext&,
                                 std::string& error) {
    float f[2] = {v.x, v.y};
    if (!load_floats(j, f, 2, 2, error)) return false;
    v = {f[0], f[1]};
    return true;
}

template <>
bool PlainFieldCodec<Vec3>::load(Vec3& v, const nlohmann::json& j, LoadContext&,
                                 std::string& error) {
    // Starts from the current value so that a two-number list keeps the old z: [1, 2] read over
    // (0, 0, 5) gives (1, 2, 5).
    float f[3] = {v.x, v.y, v.z};
    if (!load_floats(j, f, 2, 3, error)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

template <>
bool PlainFieldCodec<Color>::load(Color& v, const nlohmann::json& j, LoadContext&,
                                  std::string& error) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // The length is 7 or 9 with the '#', and every character after it must be a hex digit, so
        // the strtol calls below cannot meet bad input.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto byte = [&](std::size_t at) {
                return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) /
                       255.0f;
            };
            // Each pair of digits becomes 0..1, and a missing alpha pair means opaque: "#ff8000"
            // gives 255/255 = 1, 128/255 = about 0.5, 0 and alpha 1.
            v = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
            return true;
        }
        error = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
        return false;
    }
    // Alpha starts at 1 and not at the old v.a, so a three-number list gives an opaque colour,
    // just as "#rrggbb" does.
    float f[4] = {v.r, v.g, v.b, 1.0f};
    if (!load_floats(j, f, 3, 4, error)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

template <>
bool PlainFieldCodec<const Sprite*>::load(const Sprite*& v, const nlohmann::json& j,
                                          LoadContext& ctx, std::string& error) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return error = "expected a sprite path", false;
    // The field is assigned before the check, so a failed lookup leaves it null rather than at its
    // former sprite. The sound and template readers below work the same way.
    v = ctx.sprite(j.get<std::string>());
    if (!v) return error = "no sprite \"" + j.get<std::string>() + "\"", false;
    return true;
}

template <>
bool PlainFieldCodec<const AudioClip*>::load(const AudioClip*& v, const nlohmann::json& j,
                                             LoadContext& ctx, std::string& error) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return error = "expected a sound path", false;
    v = ctx.clip(j.get<std::string>());
    if (!v) return error = "no sound \"" + j.get<std::string>() + "\"", false;
    return true;
}

template <>
bool PlainFieldCodec<const ObjectTemplate*>::load(const ObjectTemplate*& v, const nlohmann::json& j,
                                                  LoadContext& ctx, std::string& error) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return error = "expected a template path", false;
    v = ctx.object_template(j.get<std::string>());
    if (!v) return error = "no template \"" + j.get<std::string>() + "\"", false;
    return true;
}

// Compares in order and takes the first match, case included. `index` is left alone when nothing
// matches, and a value that is no string simply matches no word.
bool load_word(const nlohmann::json& j, const char* const* words, std::size_t count, int& index,
               std::string& error) {
    for (std::size_t i = 0; i < count; ++i)
        if (j == words[i]) return index = static_cast<int>(i), true;
    error = "expected ";
    for (std::size_t i = 0; i < count; ++i) {
        // The last word is joined with " or " and the earlier ones with commas; a single word gets
        // no separator.
        if (i > 0) error += i + 1 == count ? " or " : ", ";
        error += '"';
        error += words[i];
        error += '"';
    }
    return false;
}

// Success here means only that the value is null or a string. A path that leads nowhere is
// reported later, when the deferred function runs. For null nothing is queued, and the caller
// clears its own field on seeing is_null.
bool load_object_path(
    const nlohmann::json& j, LoadContext& ctx, bool& is_null,
    std::function<bool(Object*, const std::string& path, std::string& error)> found,
    std::string& error) {
    is_null = j.is_null();
    if (is_null) return true;
    if (!j.is_string()) return error = "expected an object path", false;
    std::string path = j.get<std::string>();
    // `found` and the path are held by the closure because it outlives this call; the context is
    // held by reference and must still exist when the closure runs.
    ctx.defer([found = std::move(found), path, &ctx](std::string& err) {
        Object* o = ctx.resolve(path);
        if (!o) return err = "no object at \"" + path + "\"", false;
        return found(o, path, err);
    });
    return true;
}

bool FieldCodec<Ref<Object>>::load(Ref<Object>& v, const nlohmann::json& j, LoadContext& ctx,
                                   std::string& error) {
    // The deferred function writes through this pointer, which is why a list of references has to
    // reach its final size before its entries are loaded.
    Ref<Object>* slot = &v;
    bool is_null = false;
    bool ok = load_object_path(
        j, ctx, is_null,
        [slot](Object* o, const std::string&, std::string&) {
            *slot = o;
            return true;
        },
        error);
    // Null must clear the field here, as no deferred function will touch it; a reference set
    // earlier would otherwise remain.
    if (is_null) v.reset();
    return ok;
}

bool check_list(const nlohmann::json& j, std::size_t max_size, std::size_t& size,
                std::string& error) {
    if (!j.is_array() || j.size() > max_size) {
        // The largest size_t stands for no limit, and the message then leaves the number out.
        // `size` is set only on success.
        error = max_size == static_cast<std::size_t>(-1)
                    ? std::string("expected a list")
                    : "expected a list of at most " + std::to_string(max_size);
        return false;
    }
    size = j.size();
    return true;
}

// The index is not checked against the list, so callers stay below the size that check_list gave
// them.
const nlohmann::json& list_entry(const nlohmann::json& j, std::size_t index) {
    return j[index];
}

}  // namespace engine
