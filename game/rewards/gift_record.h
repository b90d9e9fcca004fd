#pragma once
// The toy the wheel gave, from its award until the chart has counted it: every gift awarded
// is counted in "Player.dat" exactly once, wherever the game is next opened, whatever step of
// a save a kill interrupts.
//
// The stored keys: "gift" (the toy's sprite name), "gift_toy" (its toy number) and, once
// counting has begun, "gift_count": the count the toy has in the file once this gift is in
// it. Counting first stores that target, then raises the toy's count in the file to it; the
// file's own rename is the one step that counts the toy, so a kill anywhere before it counts
// nothing and a kill after it counts once. A toy whose count already reaches the target is
// counted.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class World;
}
class Player;

namespace rewards {

inline constexpr const char* gift_key = "gift";
inline constexpr const char* gift_toy_key = "gift_toy";
inline constexpr const char* gift_count_key = "gift_count";
// An older game's mark of a gift already counted.
inline constexpr const char* old_gift_counted_key = "gift_counted";
// Every key of the record, for those who keep them apart (each child's own).
inline constexpr const char* gift_keys[] = {gift_key, gift_toy_key, gift_count_key,
                                            old_gift_counted_key};

// The toy number of the toy whose picture is `sprite`: found in the toy chart ("PanelToy")
// or the wheel's pool ("Rewards2"), whose entries are named a letter and the toy number.
std::optional<int> toy_number_of_picture(engine::World& world, std::string_view sprite);

// The wheel gave the toy `sprite`: a gift before it that is not counted yet is counted
// first, then the record is replaced, in one save.
void award_gift(engine::World& world, const std::string& sprite);

// The stored gift while it is not counted yet; "" when none waits.
std::string pending_gift(engine::World& world);

// Counts the stored gift into the store's file, once. True when it is in the file now (or
// no gift waits); false when it cannot be counted here (its toy is unknown, or the file
// cannot be written).
bool count_gift(engine::World& world, Player& store);

// Forgets the record, in one save.
void forget_gift(engine::World& world);

// The end of a trip: the gift is counted if it is not yet, then forgotten. A gift that
// cannot be counted here is kept, with a log line, so that a later visit counts it.
void settle_gift(engine::World& world);

}  // namespace rewards
