#pragma once
// Whole-file reads and writes for save data. A write either lands completely or leaves the
// old file as it was, so a crash or a full disk mid-save never leaves half a file behind.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `bytes` to a fresh file beside `path`, flushes it to the disk and renames it over
// `path`, creating the folder if needed. On failure returns false, leaves `path` untouched,
// removes the fresh file and, if `error` is given, names the path and the cause.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error);

// The whole content of `path`, or nullopt (with the cause in `error`) if it cannot be read
// or is larger than `max_bytes`.
std::optional<std::string> read_file(const std::filesystem::path& path, std::string* error,
                                     std::size_t max_bytes = 64 << 20);

}  // namespace engine
