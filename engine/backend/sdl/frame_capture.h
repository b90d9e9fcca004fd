#pragma once
// A copy of the last frame's pixels, read from the renderer before the frame is shown: once
// presented, the back buffer's content is undefined on GPU renderers.
#include <filesystem>
#include <string>

#include <SDL.h>

#include "engine/backend/sdl/sdl_handles.h"

namespace engine {

class FrameCapture {
  public:
    // Reads the whole renderer output; false (with `error` set) when the renderer cannot.
    bool capture(SDL_Renderer* renderer, int pixel_width, int pixel_height, std::string& error);
    bool has_frame() const { return pixels_ != nullptr; }
    bool save_png(const std::filesystem::path& file, std::string& error) const;

  private:
    SdlSurfacePtr pixels_;
};

}  // namespace engine
