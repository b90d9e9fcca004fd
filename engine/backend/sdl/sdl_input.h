#pragma once
// Turns SDL's finger, mouse and key events into the engine's raw input events, in renderer
// pixels with the origin at the bottom left.
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {

class SdlInput {
  public:
    // Call before SDL starts its video: a finger must not also arrive as a mouse (and the
    // mouse not as a finger), or one tap would count twice.
    static void set_hints();

    // `pixel_size` is the renderer's output, `window_size` the window in SDL's window
    // coordinates; they differ on high-density screens.
    void handle(const SDL_Event& event, Vec2 pixel_size, Vec2 window_size, Input& input);
    // Fingers still down when the game loses the screen (focus lost, sent to background)
    // are cancelled, since their lift will never arrive.
    void cancel_fingers(Input& input);

  private:
    struct HeldFinger {
        SDL_FingerID sdl_id;
        int id;
        Vec2 position;
    };
    HeldFinger& finger_for(SDL_FingerID sdl_id);
    void handle_finger(const SDL_TouchFingerEvent& finger, Vec2 pixel_size, Input& input);

    std::vector<HeldFinger> fingers_;
};

Key key_of(SDL_Keycode keycode);

}  // namespace engine
