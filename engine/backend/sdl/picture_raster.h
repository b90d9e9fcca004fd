#pragma once
// Turning a picture file's bytes into pixels, with no renderer involved, so that the worker
// thread and the main thread share one way of doing it.
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/backend/sdl/texture_atlas.h"

namespace engine {

// An SVG at `width` pixels wide (its height follows its proportions), or any other picture
// at its own size. nullptr when the bytes do not make a picture; IMG_GetError() says why.
SdlSurfacePtr rasterise_picture(const std::string& bytes, bool is_svg, int width);

// Whether no pixel lets anything behind show through (a background can then stand in for the
// clear under it).
bool every_pixel_opaque(SDL_Surface& surface);

// The picture's pixels as ARGB8888, row by row, with its edge pixels repeated once all round
// ((w + 2) x (h + 2) pixels); empty when the surface cannot be converted.
std::vector<Uint32> argb_pixels_with_border(SDL_Surface& picture);

// The rectangle round every pixel that is not fully see-through, grown by a pixel all round
// (smooth scaling fades a picture's edge into its neighbours), as fractions of the picture;
// the whole picture when it has no alpha or nothing shows.
PictureFraction shown_part(SDL_Surface& surface);

// Whether every pixel has the same colour and alpha.
bool every_pixel_alike(SDL_Surface& surface);

}  // namespace engine
