#pragma once
// Texts drawn with the bundled reading font. Each text is rendered once in white and tinted
// when drawn, so fading or recolouring a label does not render it again; a rendering that
// has not been drawn for a few frames is freed.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/render/draw_list.h"

namespace engine {

class TextRenderer {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    static constexpr std::uint64_t frames_kept_unused = 30;
    static constexpr int largest_font_pixels = 512;
    // A reading font is well under a megabyte; a file far larger is not one.
    static constexpr std::size_t largest_font_bytes = std::size_t{16} << 20;

    TextRenderer(SDL_Renderer* renderer, const std::filesystem::path& font_file, LogFunction log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    struct Rendered {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int width = 0;
        int height = 0;
    };
    // `wrap_width` 0 breaks lines only at newlines.
    Rendered render(std::string_view text, int font_pixels, int wrap_width, DrawItem::Align align);
    void end_frame();
    void clear_textures();

    int texture_count() const { return static_cast<int>(cache_.size()); }

  private:
    struct Cached {
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint64_t last_used_frame = 0;
    };

    SDL_Renderer* renderer_;
    LogFunction log_;
    std::string font_bytes_;  // the font reads its file from here while it lives
    TTF_Font* font_ = nullptr;
    bool ttf_started_ = false;
    std::unordered_map<std::string, Cached> cache_;
    std::string key_;  // reused to build lookup keys without allocating every frame
    std::uint64_t frame_ = 0;
};

}  // namespace engine
