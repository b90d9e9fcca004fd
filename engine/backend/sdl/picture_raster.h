#pragma once
// Turning a picture file's bytes into pixels, with no renderer involved, so that the worker
// thread and the main thread share one way of doing it.
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/sdl_handles.h"

namespace engine {

// An SVG at `width` pixels wide (its height follows its proportions), or any other picture
// at its own size. nullptr when the bytes do not make a picture; IMG_GetError() says why.
SdlSurfacePtr rasterise_picture(const std::string& bytes, bool is_svg, int width);

// Whether no pixel lets anything behind show through (a background can then stand in for the
// clear under it).
bool every_pixel_opaque(SDL_Surface& surface);

// Whether every pixel has the same colour and alpha.
bool every_pixel_alike(SDL_Surface& surface);

}  // namespace engine
