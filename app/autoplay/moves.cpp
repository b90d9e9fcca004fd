/*
 * Builds the moves that the scene strategies hand back, and the table that pairs scenes with
 * strategies. A strategy finds an object by name, and tap() or drag() turns it into screen points
 * through screen_point_of(). Failure at any step comes back as nullopt, the same answer as having
 * nothing to touch.
 */
#include "app/autoplay/moves.h"

#include "app/screen_point.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

engine::Object* MoveContext::active(std::string_view name) {
    return world_.find(name);
}

std::optional<Move> MoveContext::tap(const engine::Object& object, float settle_seconds) {
    const std::optional<engine::Vec2> at = screen_point_of(world_, object);
    if (!at) return std::nullopt;
    Move m;
    // Both ends start at one point; drag() later moves only the far end.
    m.from = m.to = *at;
    m.what = object.name();
    m.touched = &object;
    m.settle_seconds = settle_seconds;
    return m;
}

std::optional<Move> MoveContext::tap(std::string_view name, float settle_seconds) {
    engine::Object* o = active(name);
    // A missing name gives nullopt, so callers such as wheel_moves() can tap "card" unchecked.
    return o ? tap(*o, settle_seconds) : std::nullopt;
}

std::optional<Move> MoveContext::drag(const engine::Object& from, const engine::Object& to,
                                      float settle_seconds) {
    std::optional<Move> m = tap(from, settle_seconds);
    const std::optional<engine::Vec2> goal = screen_point_of(world_, to);
    // Both ends must have a screen point before m is written to.
    if (!m || !goal) return std::nullopt;
    m->kind = Move::Kind::drag;
    m->to = *goal;
    // Dragging sticker_3 onto bag_3 logs "sticker_3 to bag_3".
    m->what += " to " + to.name();
    m->goal = &to;
    return m;
}

engine::Vec2 MoveContext::screen_size() {
    return world_.backend().screen_size();
}

// Built on the first call, then shared. next_department() also looks scenes up here, so adding a
// row changes which door floor_moves() prefers.
const std::map<std::string, SceneMoves, std::less<>>& move_table() {
    // The intro plays on its own timer: nothing to touch, but a scene the player knows.
    static const std::map<std::string, SceneMoves, std::less<>> table = {
        {"0_IntroScene", [](MoveContext&) -> std::optional<Move> { return std::nullopt; }},
        {"0_PlayGameScene", title_moves},
        {"Cart_Selection+MainLevel", floor_moves},
        {"Level_Toys", shelf_moves},
        {"Level_DailyProducts", shelf_moves},
        {"Level_Dress", dress_moves},
        {"Level_Veg", market_moves},
        {"Level_Candy", candy_moves},
        {"Level_Beverages", beverage_moves},
        {"Level_Billing", checkout_moves},
        {"reward", wheel_moves},
        {"Reward_Collection", collection_moves},
        {"Cosmetics_", makeup_moves},
        {"Level_Food", kitchen_moves},
        {"Level_IceCream", icecream_moves},
        {"Level_Cake", cake_moves},
    };
    return table;
}
