/*
 * Decodes a picture's bytes into an SDL surface and answers questions about its pixels: whether it
 * is opaque, whether it is one colour, and which part of it shows. The two yes-or-no tests hand a
 * condition to one shared loop, which locks the surface and walks its rows. No state is kept
 * between calls, and a surface that cannot be locked gets the answer that claims least.
 */
#include "engine/backend/sdl/picture_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstddef>
#include <optional>

namespace engine {

SdlSurfacePtr rasterise_picture(const std::string& bytes, bool is_svg, int width) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Only the width is given: the rasteriser keeps the picture's proportions.
    SdlSurfacePtr surface(is_svg ? IMG_LoadSizedSVG_RW(stream, width, 0) : IMG_Load_RW(stream, 0));
    // Both loaders are told with 0 to leave the stream open, so it is closed here, once, whether
    // or not a picture came out.
    SDL_RWclose(stream);
    return surface;
}

namespace {

// Whether `holds` is true of every 32-bit pixel, stopping at the first it is not.
template <typename Test>
bool every_pixel(SDL_Surface& surface, Test holds) {
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    bool all = true;
    for (int y = 0; y < surface.h && all; ++y) {
        // The pitch counts bytes and may exceed w x 4, so each row is found by bytes and only then
        // read as 32-bit pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w && all; ++x) all = holds(row[x]);
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return all;
}

}  // namespace

bool every_pixel_opaque(SDL_Surface& surface) {
    // With no alpha mask a picture counts as opaque unless it has a palette, whose entries may
    // carry alpha of their own.
    if (surface.format->Amask == 0) return surface.format->palette == nullptr;
    if (surface.format->BytesPerPixel != 4) return false;
    const Uint32 alpha_mask = surface.format->Amask;
    return every_pixel(surface, [&](Uint32 pixel) { return (pixel & alpha_mask) == alpha_mask; });
}

std::vector<Uint32> argb_pixels_with_border(SDL_Surface& picture) {
    SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || argb->w <= 0 || argb->h <= 0) return {};
    const int width = argb->w, height = argb->h;
    std::vector<Uint32> out(static_cast<std::size_t>(width + 2) *
                            static_cast<std::size_t>(height + 2));
    auto* next = out.data();
    // Rows -1 and height are clamped to the first and last real rows: a 2 x 1 picture A B comes
    // out as three rows of A A B B, 12 pixels, filling the vector exactly.
    for (int y = -1; y <= height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(argb->pixels) +
            static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * argb->pitch);
        *next++ = row[0];
        next = std::copy(row, row + width, next);
        *next++ = row[width - 1];
    }
    return out;
}

PictureFraction shown_part(SDL_Surface& surface) {
    const Uint32 alpha_mask = surface.format->Amask;
    if (alpha_mask == 0 || surface.format->BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0)
        return {};
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return {};
    const int width = surface.w, height = surface.h;
    auto shows = [&](int x, int y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface.pitch);
        return (row[x] & alpha_mask) != 0;
    };
    auto row_shows = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (shows(x, y)) return true;
        return false;
    };
    // When nothing shows, top stops at height, the column loop is skipped and right stays below
    // left, which gives the whole picture.
    int top = 0, bottom = height - 1;
    while (top < height && !row_shows(top)) ++top;
    while (bottom > top && !row_shows(bottom)) --bottom;
    // Columns are looked at only as far as the edges found so far: an opaque picture costs
    // two pixels a row.
    int left = width, right = -1;
    for (int y = top; y <= bottom && top < height; ++y) {
        for (int x = 0; x < left; ++x)
            if (shows(x, y)) {
                left = x;
                break;
            }
        for (int x = width - 1; x > right; --x)
            if (shows(x, y)) {
                right = x;
                break;
            }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    if (right < left) return {};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A picture 10 x 8 showing in columns 3 to 5 and rows 2 to 4 gives 2/10, 1/8, 7/10, 6/8: the
    // far edges take + 2 since they are exclusive and a pixel wider.
    return {static_cast<float>(std::max(left - 1, 0)) / w,
            static_cast<float>(std::max(top - 1, 0)) / h,
            static_cast<float>(std::min(right + 2, width)) / w,
            static_cast<float>(std::min(bottom + 2, height)) / h};
}

bool every_pixel_alike(SDL_Surface& surface) {
    if (surface.format->BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0) return false;
    std::optional<Uint32> first;  // read once the surface is locked
    return every_pixel(surface, [&](Uint32 pixel) {
        // Raw values are compared, so two wholly see-through pixels with different colour bits
        // count as different.
        if (!first) first = pixel;
        return pixel == *first;
    });
}

}  // namespace engine
