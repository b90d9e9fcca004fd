#pragma once
// Stored settings: ints, floats and strings by key, kept in one JSON file of the data folder
// and written atomically on every change. A missing int reads 0, a missing float 0, a
// missing string "". A key holds one type at a time; setting it with another replaces it.
//
// Nothing already stored is lost: a damaged file, one with values that cannot be taken back
// as they were, or one from a newer game is kept aside before anything is written; a file
// that cannot be read for another reason (no permission, not a plain file) is never written
// over, and this run keeps its changes in memory only.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/settings_file.h"

namespace engine {

class Log;

class Settings {
  public:
    // `writable` false: another running game holds the data folder; nothing is written.
    Settings(std::filesystem::path file, Log& log, bool writable = true);

    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    bool has_key(std::string_view key) const;

    void set_int(std::string_view key, int value);
    // A value that is not a finite number is refused with a log line.
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);
    void delete_key(std::string_view key);
    void delete_all();
    // The value of `key` as stored, of whichever type; for moving keys between files.
    std::optional<settings_file::Value> get_value(std::string_view key) const;
    void set_value(std::string_view key, const settings_file::Value& value);

    // Runs `changes` (calls of the setters above) and writes them in one save: a kill or a
    // power cut leaves either all of them in the file or none. Batches may nest. Changes to
    // keys of the profile (below) and to the others land in two files, one save each.
    template <class Changes>
    void together(Changes&& changes) {
        ++batch_depth_;
        if (profile_) ++profile_->batch_depth_;
        changes();
        if (profile_) profile_->end_batch();
        end_batch();
    }

    // Keys that belong to whoever plays now rather than to the whole device are kept in
    // `profile`, a file of their own, and every call above with one of `keys` goes there;
    // the other keys stay here. Null: every key is kept here.
    void set_profile(std::unique_ptr<Settings> profile, std::vector<std::string> keys);
    Settings* profile() { return profile_.get(); }

    const std::filesystem::path& file() const { return file_; }
    // False once changes stay in memory only (see above); the reason was logged once.
    bool saves() const { return saves_; }

  private:
    // The store that keeps `key`: the profile for its keys, else this one.
    Settings& owner(std::string_view key);
    const Settings& owner(std::string_view key) const;
    void load();
    void save();
    void end_batch();
    // Moves the file aside under `suffix`; false (saves stop) when it cannot be moved.
    bool move_aside(std::string_view suffix, const std::string& what, const std::string& then);
    void log_line(const std::string& text) const;

    std::filesystem::path file_;
    Log& log_;
    bool saves_ = true;
    settings_file::Values values_;
    int batch_depth_ = 0;
    bool unsaved_ = false;  // changed during the open batch
    std::unique_ptr<Settings> profile_;
    std::vector<std::string> profile_keys_;
};

}  // namespace engine
