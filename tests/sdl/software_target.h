#pragma once
// A small picture drawn by SDL's software renderer, with a content folder of its own for the
// SVG files a test writes: the SDL backend's painting and texture keeping, checked without a
// window.
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/render/sprite.h"

namespace testing_support {

class SoftwareTarget {
  public:
    SoftwareTarget(int width, int height);
    ~SoftwareTarget();
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    const std::filesystem::path& content_root() const { return root_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // Writes `svg` as the file `name` of the content folder; the sprite is its own size in
    // pixels, pivot in the middle, and lives as long as the caller keeps it.
    engine::Sprite write_svg(const std::string& name, int width, int height,
                             const std::string& body) const;
    SDL_Color pixel(int x, int y) const;  // from the top left

  private:
    std::filesystem::path root_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace testing_support
