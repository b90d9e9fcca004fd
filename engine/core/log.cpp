#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
// A long still run still shows now and then that it goes on (about once a minute at 60 Hz).
constexpr std::size_t most_repeats_unechoed = 3600;
}  // namespace

Log::~Log() {
    echo_repeats();
}

void Log::echo_repeats() {
    if (repeats_unechoed_ == 0) return;
    // The line again, since other output may have come between.
    std::fprintf(stderr, "(%zu more time%s: %s)\n", repeats_unechoed_,
                 repeats_unechoed_ == 1 ? "" : "s", last_echoed_.c_str());
    repeats_unechoed_ = 0;
}

void Log::echo(std::string_view line) {
    if (line == last_echoed_) {
        if (++repeats_unechoed_ >= most_repeats_unechoed) echo_repeats();
        return;
    }
    echo_repeats();
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    last_echoed_ = line;
}

void Log::write(std::string_view line) {
    if (echo_) echo(line);
    if (lines_.size() >= kept_lines_) lines_.pop_front();
    lines_.emplace_back(line);
    ++written_;
}

void Log::debug(std::string_view line) {
    if (debug_) write(line);
}

void Log::set_echo(bool on) {
    if (!on) echo_repeats();
    echo_ = on;
}

void Log::set_kept_lines(std::size_t count) {
    kept_lines_ = count > 0 ? count : 1;
    while (lines_.size() > kept_lines_) lines_.pop_front();
    // A deque keeps the blocks it once grew to; a copy holds only what is left.
    lines_ = std::deque<std::string>(lines_.begin(), lines_.end());
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
