#pragma once
// The game's log: one line per call, echoed to stderr and kept for tests to read back.
#include <deque>
#include <string>
#include <string_view>

namespace engine {

class Log {
  public:
    void write(std::string_view line);
    const std::deque<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }
    void set_echo(bool on) { echo_ = on; }

  private:
    static constexpr std::size_t max_kept_lines = 20000;
    std::deque<std::string> lines_;
    bool echo_ = true;
};

}  // namespace engine
