/*
 * Turns strings into white textures with SDL_ttf and keeps them in a cache keyed by text, size,
 * wrap width and alignment. The constructor loads the font into memory and opens it; if that
 * fails, the object can still be used but render() returns an empty result. render() stamps the
 * entry it hands out with the current frame number, and end_frame() advances that number and drops
 * entries left undrawn too long, so it belongs once at the end of each frame. A returned texture
 * is borrowed: it lasts until end_frame() or clear_textures() drops its entry.
 */
#include "engine/backend/sdl/text_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/storage/atomic_file.h"

namespace engine {

TextRenderer::TextRenderer(SDL_Renderer* renderer, const std::filesystem::path& font_file,
                           LogFunction log)
    : renderer_(renderer), log_(std::move(log)) {
    if (TTF_Init() != 0) {
        if (log_) log_(std::string("text: cannot start the font library: ") + TTF_GetError());
        return;
    }
    // Set only after a successful start, so the destructor pairs one TTF_Quit() with it even when
    // the font itself fails to load.
    ttf_started_ = true;
    // Read as every other file of the game is, so a pipe or a folder in the font's place is
    // refused at once instead of blocking the start in open(); the font library then reads
    // from memory.
    ReadError why;
    auto bytes = read_file(font_file, &why, largest_font_bytes);
    if (!bytes) {
        if (log_)
            log_("text: [" + font_file.string() + "] " + why.doing + " the font: " + why.reason +
                 "; texts are not shown");
        return;
    }
    // Moved into the member before the stream is made: the stream points into this buffer without
    // copying it, so the string must not change while the font is open.
    font_bytes_ = std::move(*bytes);
    SDL_RWops* stream =
        SDL_RWFromConstMem(font_bytes_.data(), static_cast<int>(font_bytes_.size()));
    // The 1 hands the stream over to the font library, which closes it even when opening fails.
    // The size 32 is only a start, as render() sets its own before each rendering.
    font_ = TTF_OpenFontRW(stream, 1, 32);
    if (font_ == nullptr && log_)
        log_("text: [" + font_file.string() + "] cannot open the font: " + TTF_GetError() +
             "; texts are not shown");
}

TextRenderer::~TextRenderer() {
    cache_.clear();
    // The font must be closed before TTF_Quit() shuts its library down.
    if (font_ != nullptr) TTF_CloseFont(font_);
    if (ttf_started_) TTF_Quit();
}

TextRenderer::Rendered TextRenderer::render(std::string_view text, int font_pixels, int wrap_width,
                                            DrawItem::Align align) {
    if (font_ == nullptr || text.empty() || font_pixels < 1) return {};
    font_pixels = std::min(font_pixels, largest_font_pixels);
    // A negative width would turn into a huge one in the cast to Uint32 below.
    wrap_width = std::max(wrap_width, 0);

    key_.assign(text);
    // The zero byte keeps the text apart from the numbers: without it "A1" at size 24 and "A" at
    // size 124 would both begin with "A124/".
    key_.push_back('\0');
    key_ += std::to_string(font_pixels);
    key_.push_back('/');
    key_ += std::to_string(wrap_width);
    key_.push_back('/');
    key_.push_back(static_cast<char>('0' + static_cast<int>(align)));

    auto found = cache_.find(key_);
    if (found == cache_.end()) {
        TTF_SetFontSize(font_, font_pixels);
        TTF_SetFontWrappedAlign(font_, align == DrawItem::Align::left ? TTF_WRAPPED_ALIGN_LEFT
                                       : align == DrawItem::Align::right
                                           ? TTF_WRAPPED_ALIGN_RIGHT
                                           : TTF_WRAPPED_ALIGN_CENTER);
        // The font library needs a terminated string, which a string_view does not promise.
        const std::string line(text);
        SdlSurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(
            font_, line.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap_width)));
        Cached cached;
        if (surface) {
            cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
            cached.width = surface->w;
            cached.height = surface->h;
            if (cached.texture) {
                SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
            }
        }
        // A text that cannot be rendered (only spaces, say) is remembered as empty too, so it
        // is not tried again every frame.
        found = cache_.emplace(key_, std::move(cached)).first;
    }
    found->second.last_used_frame = frame_;
    return {found->second.texture.get(), found->second.width, found->second.height};
}

void TextRenderer::end_frame() {
    ++frame_;
    std::erase_if(cache_, [this](const auto& entry) {
        // An entry last drawn in frame 10 is kept while frame_ is 40 (a gap of 30) and freed when
        // it reaches 41.
        return frame_ - entry.second.last_used_frame > frames_kept_unused;
    });
}

void TextRenderer::clear_textures() {
    cache_.clear();
}

}  // namespace engine
