#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::write(std::string_view line) {
    if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    if (lines_.size() >= max_kept_lines) lines_.pop_front();
    lines_.emplace_back(line);
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
