#pragma once
// Reading the counter's numbers from their texts: the slot number in a slot's name and the
// amount in a total's text. Both the slots and the cart read them, so they live apart from
// either.
#include <optional>
#include <string_view>

namespace cash_text {

// A whole number with blanks allowed around it, or nothing.
std::optional<int> whole_number(std::string_view text);
// A total's text: one leading character (the currency sign), then a whole number.
std::optional<int> amount_in(std::string_view text);

}  // namespace cash_text
