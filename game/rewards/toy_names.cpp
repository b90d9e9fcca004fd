/*
 * Looks toys up by picture name in one fixed table. proper_name() builds on find(), while begin()
 * and end() open the same table to loops. The table lasts for the whole run, so pointers to its
 * entries stay valid.
 */
#include "game/rewards/toy_names.h"

#include <iterator>

namespace toy_names {
namespace {
// Callers of begin() and end() see this order, so a new toy belongs at the place its number gives
// it.
constexpr ToyName toys[] = {
    {"Toys Sprite_10", "teddy bear", "audio/toys/teddy.ogg"},
    {"Toys Sprite_11", "ball", "audio/toys/ball.ogg"},
    {"Toys Sprite_12", "toy car", "audio/toys/car.ogg"},
    {"Toys Sprite_13", "robot", "audio/toys/robot.ogg"},
    {"Toys Sprite_14", "rubber duck", "audio/toys/duck.ogg"},
    {"Toys Sprite_15", "kite", "audio/toys/kite.ogg"},
    {"Toys Sprite_16", "drum", "audio/toys/drum.ogg"},
    {"Toys Sprite_17", "blocks", "audio/toys/blocks.ogg"},
    {"Toys Sprite_18", "doll", "audio/toys/doll.ogg"},
    {"Toys Sprite_19", "rocket", "audio/toys/rocket.ogg"},
    {"Toys Sprite_20", "train", "audio/toys/train.ogg"},
    {"toy_yoyo", "yo-yo", "audio/toys/yoyo.ogg"},
    {"toy_boat", "toy boat", "audio/toys/boat.ogg"},
    {"toy_plane", "toy plane", "audio/toys/plane.ogg"},
    {"toy_dino", "dinosaur", "audio/toys/dino.ogg"},
    {"toy_xylophone", "xylophone", "audio/toys/xylophone.ogg"},
    {"toy_top", "spinning top", "audio/toys/top.ogg"},
    {"toy_puzzle", "puzzle", "audio/toys/puzzle.ogg"},
};
}  // namespace

const ToyName* find(std::string_view sprite) {
    // The match is exact, case included, and the first one wins, so sprite names need to be
    // unique.
    for (const ToyName& t : toys)
        if (t.sprite == sprite) return &t;
    return nullptr;
}

std::string_view proper_name(std::string_view sprite) {
    const ToyName* t = find(sprite);
    // For an unknown picture the result views the caller's own characters and is valid only as
    // long as they are.
    return t ? t->name : sprite;
}

const ToyName* begin() {
    return std::begin(toys);
}

const ToyName* end() {
    return std::end(toys);
}

}  // namespace toy_names
