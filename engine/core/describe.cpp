#include "engine/core/describe.h"

#include <cstdlib>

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
    if (!j.is_array() || static_cast<int>(j.size()) < min_count ||
        static_cast<int>(j.size()) > max_count) {
        error = "expected a list of " + std::to_string(min_count) +
                (min_count == max_count ? "" : " to " + std::to_string(max_count)) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return error = "expected numbers", false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool FieldCodec<Color>::load(Color& v, const nlohmann::json& j, LoadContext&, std::string& error) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#' &&
            s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto byte = [&](std::size_t at) {
                return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) /
                       255.0f;
            };
            v = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
            return true;
        }
        error = "expected a colour \"#rrggbb\" or \"#rrggbbaa\"";
        return false;
    }
    float f[4] = {v.r, v.g, v.b, 1.0f};
    if (!load_floats(j, f, 3, 4, error)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool FieldCodec<const Sprite*>::load(const Sprite*& v, const nlohmann::json& j, LoadContext& ctx,
                                     std::string& error) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return error = "expected a sprite path", false;
    v = ctx.sprite(j.get<std::string>());
    if (!v) return error = "no sprite \"" + j.get<std::string>() + "\"", false;
    return true;
}

bool FieldCodec<const AudioClip*>::load(const AudioClip*& v, const nlohmann::json& j,
                                        LoadContext& ctx, std::string& error) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return error = "expected a sound path", false;
    v = ctx.clip(j.get<std::string>());
    if (!v) return error = "no sound \"" + j.get<std::string>() + "\"", false;
    return true;
}

bool FieldCodec<const ObjectTemplate*>::load(const ObjectTemplate*& v, const nlohmann::json& j,
                                             LoadContext& ctx, std::string& error) {
    if (j.is_null()) return v = nullptr, true;
    if (!j.is_string()) return error = "expected a template path", false;
    v = ctx.object_template(j.get<std::string>());
    if (!v) return error = "no template \"" + j.get<std::string>() + "\"", false;
    return true;
}

}  // namespace engine
