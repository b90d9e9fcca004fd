#pragma once
// The game's log: one line per call, echoed to stderr and kept for tests to read back. Only
// the newest lines are kept, so a long run's log never grows its memory past that. Debug
// lines (what a behaviour notes for its developer, not what went wrong) are dropped unless
// the debug level is on; it is off unless asked for. A line that only repeats the one before
// is kept and counted like any other, but echoed as a count of repeats when the next
// different line comes (or the log ends): behaviours that note something every frame would
// otherwise cost a still scene a write to the log's file every frame.
#include <deque>
#include <string>
#include <string_view>

namespace engine {

class Log {
  public:
    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log();
    void write(std::string_view line);
    // Written as write() does while the debug level is on; otherwise nothing.
    void debug(std::string_view line);
    void set_debug(bool on) { debug_ = on; }
    bool debug_on() const { return debug_; }
    const std::deque<std::string>& lines() const { return lines_; }
    // Every line written since the log was made, kept or not: a reader that remembers it
    // finds its new lines at the end of lines() even once old ones are dropped.
    std::size_t written() const { return written_; }
    // How many of the newest lines are kept (at least one); tests read back many, a program
    // that only looks at each frame's new lines needs few.
    void set_kept_lines(std::size_t count);
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }
    void set_echo(bool on);

  private:
    void echo(std::string_view line);
    void echo_repeats();
    std::size_t kept_lines_ = 20000;
    std::size_t written_ = 0;
    std::deque<std::string> lines_;
    bool echo_ = true;
    std::string last_echoed_;
    std::size_t repeats_unechoed_ = 0;
    bool debug_ = false;
};

}  // namespace engine
