/*
 * Copies the renderer's current output into a surface that is kept between calls, and writes that
 * surface to a PNG on request. Saving needs an earlier successful capture; failures come back as
 * false with the reason in `error`.
 */
#include "engine/backend/sdl/frame_capture.h"

#include <SDL_image.h>

namespace engine {

bool FrameCapture::capture(SDL_Renderer* renderer, int pixel_width, int pixel_height,
                           std::string& error) {
    if (pixel_width <= 0 || pixel_height <= 0) {
        error = "the window has no pixels";
        return false;
    }
    // The surface is reused while the size stays the same, so repeated captures allocate nothing.
    if (!pixels_ || pixels_->w != pixel_width || pixels_->h != pixel_height) {
        // Three bytes a pixel: some renderers leave the alpha of the read pixels at zero,
        // which would save a transparent picture.
        pixels_.reset(SDL_CreateRGBSurfaceWithFormat(0, pixel_width, pixel_height, 24,
                                                     SDL_PIXELFORMAT_RGB24));
        if (!pixels_) {
            error = SDL_GetError();
            return false;
        }
    }
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, pixels_->pixels,
                             pixels_->pitch) != 0) {
        error = SDL_GetError();
        // A failed read leaves the content unknown, so the surface is dropped and has_frame()
        // turns false.
        pixels_.reset();
        return false;
    }
    return true;
}

bool FrameCapture::save_png(const std::filesystem::path& file, std::string& error) const {
    if (!pixels_) {
        error = "no frame has been kept";
        return false;
    }
    if (IMG_SavePNG(pixels_.get(), file.string().c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
