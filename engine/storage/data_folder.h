#pragma once
// The folder of stored settings and save files. One running game holds it at a time: a
// second copy started on the same folder would read a count, the first would write its own,
// and wins would be lost. So the second copy is told, and runs without saving.
#include <filesystem>

namespace engine {

class Log;

class DataFolder {
  public:
    // Creates the folder if needed and takes it. When it is free, the files left by a save
    // that a crash cut short are removed.
    DataFolder(std::filesystem::path folder, Log& log);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }
    // False when another running game holds the folder (or it cannot be created): nothing
    // may be written into it then.
    bool writable() const { return writable_; }

  private:
    std::filesystem::path folder_;
    int lock_fd_ = -1;
    bool writable_ = false;
};

}  // namespace engine
