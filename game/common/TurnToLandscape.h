#pragma once
// The game is played in landscape. While the screen is upright this holds the whole world
// (World::set_held: the trip, its sequences and its sounds wait where they are) and draws
// a friendly picture over it: a smiling phone that turns on its side inside a round arrow,
// again and again, with no words; the first time in each upright spell a voice asks for the
// turn. Turned back, everything goes on from where it stopped.
//
// The program creates it once for its world: world.service<TurnToLandscape>().
#include "engine/core/service.h"
#include "engine/render/draw_list.h"

namespace engine {
struct AudioClip;
}

class TurnToLandscape : public engine::Service {
  public:
    static constexpr const char* phone_picture = "art/screen/turn_phone.svg";
    static constexpr const char* arrow_picture = "art/screen/turn_arrow.svg";
    static constexpr const char* spoken_hint = "audio/screen/turn_me.ogg";

    explicit TurnToLandscape(engine::World& world);
    void frame_start() override;
    void draw() override;

    // The phone's tilt at `seconds` into the picture's loop: upright (0), turning, on its
    // side (-90), and back.
    static float phone_tilt(double seconds);

  private:
    const engine::Sprite* phone_ = nullptr;
    const engine::Sprite* arrow_ = nullptr;
    const engine::AudioClip* hint_ = nullptr;
    double upright_since_ = 0;
};
