#pragma once
// Small pieces the market's behaviours share: reading a kind from an object's tag, and the
// one log line a missing scene reference gets.
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace market {

// The number an object's tag holds ("1" to "8" for a vegetable); false for anything else,
// so a mistyped tag never counts as kind 0.
bool tag_number(std::string_view tag, int& out);

// "market: <Class> on /<object>: <what>", once per call.
void report(const engine::Component& who, std::string_view class_name, std::string_view what);

}  // namespace market
