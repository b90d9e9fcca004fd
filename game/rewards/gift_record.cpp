/*
 * Moves a won toy from the settings into the toy-count store by way of a stored target count.
 * award_gift() writes the record, count_gift() fixes the target and raises the store to it, and
 * counted() compares the two, so counting again after an interruption adds nothing. pending_gift()
 * uses the same test, and settle_gift() counts first and clears the record after.
 */
#include "game/rewards/gift_record.h"

#include <cstdint>

#include "engine/core/world.h"
#include "game/rewards/Player.h"
#include "game/rewards/reward_pictures.h"

namespace rewards {

namespace {

Player* store_here(engine::World& world) {
    engine::Object* holder = world.find_any("PlayerObjectCountDataSet");
    return holder ? holder->get_component<Player>() : nullptr;
}

}  // namespace

// The chart is searched before the wheel's pool. A matching picture whose object name holds no
// number does not end the search.
std::optional<int> toy_number_of_picture(engine::World& world, std::string_view sprite) {
    for (const char* holder : {"PanelToy", "Rewards2"}) {
        engine::Object* root = world.find_any(holder);
        if (!root) continue;
        for (engine::SpriteRenderer* picture : pictures_under(*root))
            if (&picture->object() != root && sprite_name(*picture) == sprite)
                if (auto toy = toy_number_of(picture->object().name())) return toy;
    }
    return std::nullopt;
}

void award_gift(engine::World& world, const std::string& sprite) {
    // This must run before the keys below are replaced, because the record has room for one gift.
    if (Player* store = store_here(world)) count_gift(world, *store);
    const std::optional<int> toy = toy_number_of_picture(world, sprite);
    if (!toy) world.log().write("reward: the gift \"" + sprite + "\" has no toy number here");
    engine::Settings& s = world.settings();
    s.together([&] {
        // The toy number is replaced or deleted along with the name; a number left behind would
        // count this gift as the toy before it.
        s.set_string(gift_key, sprite);
        if (toy)
            s.set_int(gift_toy_key, *toy);
        else
            s.delete_key(gift_toy_key);
        // An old target would be compared with the new toy's count and could make the new gift
        // look counted already.
        s.delete_key(gift_count_key);
        s.delete_key(old_gift_counted_key);
    });
}

namespace {

// Whether the stored gift is in the store's file; the toy number in `toy` when known.
bool counted(engine::World& world, Player& store, std::optional<int>& toy) {
    engine::Settings& s = world.settings();
    // No gift at all also reads as counted, with `toy` left empty, so callers have nothing to do.
    if (!s.has_key(gift_key) || s.get_int(old_gift_counted_key) != 0) return true;
    if (s.has_key(gift_toy_key))
        toy = s.get_int(gift_toy_key);
    else
        toy = toy_number_of_picture(world, s.get_string(gift_key));
    if (!toy) return false;
    if (!store.in_record(*toy)) {
        world.log().write("reward: toy " + std::to_string(*toy) +
                          " is outside the toy counts; the gift is not counted");
        // True here means settled, not stored: pending_gift() stops naming the gift and
        // settle_gift() forgets it.
        return true;
    }
    // With 2 in the store the target is 3: the test fails until the count is raised, then 3 >= 3
    // holds.
    return s.has_key(gift_count_key) && store.ReturnTheItemCount(*toy) >= s.get_int(gift_count_key);
}

}  // namespace

std::string pending_gift(engine::World& world) {
    engine::Settings& s = world.settings();
    if (!s.has_key(gift_key)) return {};
    Player* store = store_here(world);
    std::optional<int> toy;
    // Without a store the test cannot be made, so the gift still counts as waiting.
    if (store && counted(world, *store, toy)) return {};
    return s.get_string(gift_key);
}

bool count_gift(engine::World& world, Player& store) {
    std::optional<int> toy;
    if (counted(world, store, toy)) return true;
    if (!toy) {
        world.log().write("reward: the gift \"" + world.settings().get_string(gift_key) +
                          "\" matches no toy here; not counted yet");
        return false;
    }
    engine::Settings& s = world.settings();
    if (!s.has_key(gift_count_key)) {
        // The target first: from here on, a count in the file that reaches it means this
        // gift is in, whether or not the steps after this one ran.
        const int now = store.ReturnTheItemCount(*toy);
        s.together([&] {
            s.set_int(gift_toy_key, *toy);
            // At INT32_MAX the target stays at the present count, since adding one would overflow.
            s.set_int(gift_count_key, now < INT32_MAX ? now + 1 : now);
        });
    }
    // A retry reuses the stored target, so it raises to the same number instead of adding one
    // more.
    return store.raise_count_to(*toy, s.get_int(gift_count_key));
}

void forget_gift(engine::World& world) {
    engine::Settings& s = world.settings();
    s.together([&] {
        for (const char* key : gift_keys) s.delete_key(key);
    });
}

void settle_gift(engine::World& world) {
    engine::Settings& s = world.settings();
    if (!s.has_key(gift_key)) return forget_gift(world);
    Player* store = store_here(world);
    if (store && count_gift(world, *store)) return forget_gift(world);
    world.log().write("reward: the gift \"" + s.get_string(gift_key) +
                      "\" is not counted yet and cannot be here; kept for the toy chart");
}

}  // namespace rewards
