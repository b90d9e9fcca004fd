/*
 * Gives a test a surface in memory, a software renderer that draws into it and a temporary folder
 * for its SVG files. A test writes pictures with write_svg, draws through the renderer and reads
 * the result straight from the surface with pixel. The destructor removes all three.
 */
#include "tests/sdl/software_target.h"

#include <atomic>
#include <fstream>

#include <unistd.h>

namespace testing_support {

SoftwareTarget::SoftwareTarget(int width, int height) {
    // The process id keeps test programs running side by side apart, the counter the targets
    // within one program.
    static std::atomic<int> made{0};
    root_ = std::filesystem::temp_directory_path() /
            ("sdl_backend_test_" + std::to_string(getpid()) + "_" + std::to_string(++made));
    std::filesystem::create_directories(root_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // On failure the renderer stays null, which is what the tests check first.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

SoftwareTarget::~SoftwareTarget() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

engine::Sprite SoftwareTarget::write_svg(const std::string& name, int width, int height,
                                         const std::string& body) const {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the sprite is returned.
    std::ofstream(root_ / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width
                                << "\" height=\"" << height << "\">" << body << "</svg>";
    engine::Sprite sprite;
    sprite.name = std::filesystem::path(name).stem().string();
    sprite.path = name;
    sprite.pixel_size = {static_cast<float>(width), static_cast<float>(height)};
    sprite.size = sprite.pixel_size * (1.0f / engine::pixels_per_unit);
    return sprite;
}

SDL_Color SoftwareTarget::pixel(int x, int y) const {
    // The pitch is in bytes, so the row is found before the cast to 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

}  // namespace testing_support
