#pragma once
// Stored settings: ints, floats and strings by key, kept in one JSON file of the data folder
// and written atomically on every change. A missing int reads 0, a missing float 0, a
// missing string "". A key holds one type at a time; setting it with another replaces it.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

class Settings {
  public:
    Settings(std::filesystem::path file, Log& log);

    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = {}) const;
    bool has_key(std::string_view key) const;

    void set_int(std::string_view key, int value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);
    void delete_key(std::string_view key);
    void delete_all();

    const std::filesystem::path& file() const { return file_; }

  private:
    using Value = std::variant<int, float, std::string>;
    void load();
    void save();

    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
