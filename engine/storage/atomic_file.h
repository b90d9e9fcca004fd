#pragma once
// Whole-file reads and writes for save data. A write either lands completely or leaves the
// old file as it was, so a crash or a full disk mid-save never leaves half a file behind.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why a read failed. Only `absent` means there is nothing to lose: every other kind may hide
// a good file that must not be written over.
enum class ReadFailure { absent, not_a_file, too_large, unreadable };

struct ReadError {
    ReadFailure kind = ReadFailure::unreadable;
    std::string doing;   // "cannot open" or "cannot read"
    std::string reason;  // the system's words, e.g. "Permission denied", "is a folder"
    // "cannot open PATH: REASON", for a log line that names the whole path.
    std::string text;
};

// Called after every write or rename that lands in a data folder: a browser keeps the files
// in memory and copies them to its lasting storage from here. None by default.
using FileWrittenListener = void (*)();
void set_file_written_listener(FileWrittenListener listener);

// The steps of a save, in the order they happen. A program killed after any of them must
// find, at its next start, either the old content or the new one, never a mixture.
enum class SaveStep {
    written,        // the fresh file beside the target holds all the bytes
    synced,         // ...and they are on the disk
    closed,         // ...and the fresh file is closed
    renamed,        // the fresh file has replaced the target
    folder_synced,  // the rename is on the disk
    kept_aside,     // a file was renamed aside (keep_aside)
};
// Called after each step with the file it concerns. Tests use it to stop a save sequence at
// every step in turn, by throwing from it, as a kill there would. None by default.
using SaveStepHook = void (*)(const std::filesystem::path& file, SaveStep step);
void set_save_step_hook(SaveStepHook hook);

// Writes `bytes` to a fresh file beside `path`, flushes it to the disk and renames it over
// `path`, creating the folder if needed. A symbolic link at `path` stays a link: its target
// is replaced. The new file keeps the old one's permissions. On failure returns false, leaves
// `path` untouched, removes the fresh file and, if `error` is given, names the path and the
// cause.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error);

// The whole content of `path`, or nullopt (with the cause in `error`) if it cannot be read
// or is larger than `max_bytes`. Anything but a regular file (a folder, a pipe, a device) is
// refused without waiting on it.
std::optional<std::string> read_file(const std::filesystem::path& path, ReadError* error,
                                     std::size_t max_bytes = 64 << 20);
std::optional<std::string> read_file(const std::filesystem::path& path, std::string* error,
                                     std::size_t max_bytes = 64 << 20);

// Renames `path` to the first free name of `path` + `suffix`, `path` + `suffix` + "-2", ...
// never replacing an earlier copy. The name used, or nullopt with the cause in `error`.
std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& path,
                                                std::string_view suffix, std::string* error);

// Moves the file or folder `from` to `to` (which must not exist) in one rename, and makes
// the rename durable: at every moment it is at one of the two places, never at neither.
// False, with the cause in `error`, when it cannot.
bool move_whole(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string* error);

// Removes the fresh files that writes into `folder` left behind when the program died
// mid-save. Call it only while no other program may be writing there. The number removed.
int remove_unfinished_writes(const std::filesystem::path& folder);

}  // namespace engine
