#include "engine/backend/sdl/kept_frame.h"

#include "engine/backend/sdl/frame_memory.h"

namespace engine {

KeptFrame::KeptFrame(SDL_Renderer* renderer, bool on)
    : renderer_(renderer), on_(on && SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

bool KeptFrame::make_texture(int pixel_width, int pixel_height) {
    if (texture_ && texture_width_ == pixel_width && texture_height_ == pixel_height) return true;
    valid_ = false;
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     pixel_width, pixel_height));
    if (!texture_) {
        on_ = false;  // the renderer cannot: paint to the screen from now on
        return false;
    }
    // Copied pixel for pixel: no smoothing, no blending with what is under it.
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    texture_width_ = pixel_width;
    texture_height_ = pixel_height;
    return true;
}

const SDL_Rect* KeptFrame::begin(const SDL_Rect& changed, int pixel_width, int pixel_height) {
    into_texture_ = false;
    repainted_share_ = 1;
    // Repainting more than half the screen and copying it all costs about what painting it
    // all does: such a frame counts as changed all over.
    const bool whole = share_of_screen(changed, pixel_width, pixel_height) > most_worth_a_part;
    whole_in_a_row_ = whole ? whole_in_a_row_ + 1 : 0;
    // A whole frame with nothing kept goes straight to the screen: a busy scene never makes
    // the texture, and one that stays busy for a while gives it back.
    if (!on_ || pixel_width <= 0 || pixel_height <= 0 || (whole && !valid_) ||
        whole_in_a_row_ > whole_frames_before_direct) {
        if (texture_) drop_texture();
        return nullptr;
    }
    if (!make_texture(pixel_width, pixel_height) ||
        SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
        valid_ = false;
        return nullptr;
    }
    into_texture_ = true;
    const bool part = valid_ && !whole;
    valid_ = true;
    if (!part) return nullptr;
    part_ = changed;
    repainted_share_ = share_of_screen(changed, pixel_width, pixel_height);
    return &part_;
}

void KeptFrame::finish() {
    if (!into_texture_) return;
    into_texture_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

void KeptFrame::drop_texture() {
    texture_.reset();
    texture_width_ = texture_height_ = 0;
    valid_ = false;
}

}  // namespace engine
