#pragma once
// The bytes of "Player.dat": how many times each toy has been won, as one `PlayerStat`
// object with an int32 array `count` in the .NET binary object format (MS-NRBF).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toy_count_file {

inline constexpr const char* library =
    "ShopGameScripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* class_name = "PlayerStat";
inline constexpr const char* member_name = "count";

// 141 + 4 * counts.size() bytes.
std::string encode(const std::vector<std::int32_t>& counts);

// The counts, or nullopt with the reason in `error` when the bytes are not a stream whose
// root is a `PlayerStat` with an int32 array `count`.
std::optional<std::vector<std::int32_t>> decode(std::string_view bytes, std::string* error);

}  // namespace toy_count_file
