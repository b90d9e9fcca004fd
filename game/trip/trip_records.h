#pragma once
// The two records a trip is made of: the departments of the trip and the goods in the cart.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"

// One department of the trip. `name` is "img_" followed by the department's level name.
struct lvlDetails {
    std::string name;
    const engine::Sprite* img = nullptr;
    bool active = false;  // on this trip's shopping list
    bool finish = false;  // its goods are in the cart
};

// One good in the cart.
struct CartItem {
    const engine::Sprite* img = nullptr;
    bool inside = false;  // already shown resting in the floor's cart
    float size = 1;       // drawn at this scale on the floor; 0.8 x at the checkout
    const engine::AudioClip* aud = nullptr;
};
