/*
 * Reads whole-number tags and writes the market's log lines, keeping nothing between calls.
 */
#include "game/market/market_support.h"

#include <charconv>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace market {

bool tag_number(std::string_view tag, int& out) {
    if (tag.empty()) return false;
    int value = 0;
    const char* end = tag.data() + tag.size();
    auto [ptr, ec] = std::from_chars(tag.data(), end, value);
    // Both tests are needed: "3a" parses as 3 but stops before the end, and "99999999999"
    // overflows int. Either way out is left untouched.
    if (ec != std::errc() || ptr != end) return false;
    out = value;
    return true;
}

void report(const engine::Component& who, std::string_view class_name, std::string_view what) {
    std::string line = "market: ";
    line.append(class_name).append(" on /").append(who.object().name()).append(": ").append(what);
    who.world().log().write(line);
}

}  // namespace market
