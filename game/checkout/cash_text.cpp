/*
 * Strict number parsing: a text is either a whole number from end to end or gives nothing, so
 * "12a", a blank text and a value too big for int are all refused.
 */
#include "game/checkout/cash_text.h"

#include <charconv>

namespace cash_text {

std::optional<int> whole_number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The first character is dropped unchecked: "$ 20" gives 20, but "20" would give 0, so the sign
// must be there.
std::optional<int> amount_in(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return whole_number(text.substr(1));
}

}  // namespace cash_text
