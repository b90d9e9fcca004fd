#pragma once
// The last frame kept in a texture, so that a frame that changes only a part of the screen is
// painted only there and copied whole to the screen (whose own pixels do not outlast a
// present). A scene where a few things move at a time then costs the pixels of the change
// and one plain copy. Frames that change all over (a busy scene, a scene's first frame) go
// straight to the screen, and the texture is made only once a frame changes just a part.
#include <SDL.h>

#include "engine/backend/sdl/sdl_handles.h"

namespace engine {

class KeptFrame {
  public:
    // Frames in a row that changed all over, painted into the kept texture, before frames go
    // straight to the screen again and the texture is given back.
    static constexpr int whole_frames_before_direct = 30;
    // The largest share of the screen painted as a part; a larger change is painted whole.
    static constexpr float most_worth_a_part = 0.5f;

    // `on`: false where painting into a texture is not worth it or not possible (SDL's
    // software renderer, which draws straight into memory anyway).
    KeptFrame(SDL_Renderer* renderer, bool on);

    // Readies the frame's painting, given what changed since the last frame painted (the
    // whole screen when that is not known). Returns the part to paint, or nullptr for all of
    // it; the renderer then draws into the kept texture or onto the screen.
    const SDL_Rect* begin(const SDL_Rect& changed, int pixel_width, int pixel_height);
    // After the frame is painted: the kept texture, when painted into, goes to the screen.
    void finish();
    // The kept pixels were lost (the renderer reset its targets): the next frame is whole.
    void forget() { valid_ = false; }
    // The renderer lost its textures: the kept one is made again when next needed.
    void drop_texture();

    // The share of the screen the last begin() had painted (0 to 1).
    float repainted_share() const { return repainted_share_; }

  private:
    bool make_texture(int pixel_width, int pixel_height);

    SDL_Renderer* renderer_;
    bool on_;
    SdlTexturePtr texture_;
    int texture_width_ = 0, texture_height_ = 0;
    bool valid_ = false;         // the texture holds the last frame painted
    bool into_texture_ = false;  // the frame being painted goes to the texture
    int whole_in_a_row_ = 0;
    SDL_Rect part_{0, 0, 0, 0};
    float repainted_share_ = 1;
};

}  // namespace engine
