#include "engine/backend/sdl/picture_raster.h"

#include <SDL_image.h>

#include <cstddef>

namespace engine {

SdlSurfacePtr rasterise_picture(const std::string& bytes, bool is_svg, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Only the width is given: the rasteriser keeps the picture's proportions.
    SdlSurfacePtr surface(is_svg ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_Load_RW(stream, 0));
    SDL_RWclose(stream);
    return surface;
}

bool every_pixel_opaque(SDL_Surface& surface) {
    if (surface.format->Amask == 0) return surface.format->palette == nullptr;
    if (surface.format->BytesPerPixel != 4) return false;
    const Uint32 alpha_mask = surface.format->Amask;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & alpha_mask) != alpha_mask) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace engine
