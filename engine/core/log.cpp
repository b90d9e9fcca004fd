#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::write(std::string_view line) {
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (lines_.size() >= kept_lines_) lines_.pop_front();
    lines_.emplace_back(line);
    ++written_;
}

void Log::debug(std::string_view line) {
    if (debug_) write(line);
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
