#pragma once
// The folder of stored settings and save files. One running game holds it at a time: a
// second copy started on the same folder would read a count, the first would write its own,
// and wins would be lost. So the second copy is told, and runs without saving.
//
// A folder that cannot be used at all (it cannot be made, it is read-only, the disk has no
// room for a new file, its lock cannot be opened) is told once, in the system's own words,
// and the game then runs without saving; the savers say nothing more about it.
#include <filesystem>
#include <string>

namespace engine {

class Log;

class DataFolder {
  public:
    // Creates the folder if needed and takes it. When it is free, the files left by a save
    // that a crash cut short are removed. `why_here`, when given, is said with any trouble:
    // how the folder was chosen, when that is a likely cause (no home folder set).
    DataFolder(std::filesystem::path folder, Log& log, std::string why_here = {});
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    // False when nothing may be written into it (see unusable_reason()).
    bool writable() const { return unusable_reason_.empty(); }
    // Why it is not writable, in a few words ("in use by another running copy of the game",
    // "cannot make a file in it: Read-only file system"); empty when it is.
    const std::string& unusable_reason() const { return unusable_reason_; }

    // The words for a failure to make a file in the folder, by errno.
    static std::string cannot_make_a_file(int err);

  private:
    std::filesystem::path folder_;
    int lock_fd_ = -1;
    std::string unusable_reason_;
};

}  // namespace engine
