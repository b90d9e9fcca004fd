#pragma once
// Every toy the child can win, by the name of its picture: the name a person says and the
// clip that says it. The one table for both the game's voice and the self-playing game's
// trip summary.
#include <string_view>

namespace toy_names {

struct ToyName {
    std::string_view sprite;  // the picture's name, as the wheel stores it under "gift"
    std::string_view name;    // a proper name, "teddy bear"
    std::string_view voice;   // content path of the clip that says it
};

// The toy whose picture is named `sprite`, or nullptr.
const ToyName* find(std::string_view sprite);
// Its proper name, or `sprite` itself for a picture the table does not know.
std::string_view proper_name(std::string_view sprite);
// All of them, in toy-number order of the chart.
const ToyName* begin();
const ToyName* end();

}  // namespace toy_names
