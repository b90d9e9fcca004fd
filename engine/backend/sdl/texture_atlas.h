#pragma once
// Small pictures share large textures ("pages"), so that a frame of many sprites is drawn in
// a few runs of one texture each instead of one draw call per sprite. Each picture is copied
// in with its edge pixels repeated once around it: smooth scaling then reads the picture's
// own edge there, never a neighbour's.
#include <cstddef>
#include <memory>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/sdl_handles.h"
#include "engine/backend/sdl/shelf_packer.h"

namespace engine {

// A rectangle of a picture in fractions of its width and height (v down).
struct PictureFraction {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// What a sprite is drawn from: a texture and the part of it that holds the picture, in
// texture coordinates (0 to 1, v down).
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // The part of the picture that has anything to show (its see-through margins left out),
    // in fractions of the picture (0 to 1, v down): only that part need be drawn.
    PictureFraction shown;
};

// A texture that holds one whole picture.
inline TextureRegion whole_texture(SDL_Texture* texture) {
    TextureRegion region;
    region.texture = texture;
    return region;
}

class TextureAtlas;

struct AtlasPage {
    SdlTexturePtr texture;
    ShelfPacker packer;
};

// A picture's place on a page; gives the place back when it goes.
class AtlasSlot {
  public:
    AtlasSlot() = default;
    AtlasSlot(AtlasSlot&& other) noexcept { *this = std::move(other); }
    AtlasSlot& operator=(AtlasSlot&& other) noexcept;
    ~AtlasSlot() { release(); }

    explicit operator bool() const { return atlas_ != nullptr; }
    TextureRegion region() const;
    std::size_t bytes() const;

  private:
    friend class TextureAtlas;
    void release();

    TextureAtlas* atlas_ = nullptr;
    AtlasPage* page_ = nullptr;
    PackedRect rect_;  // the picture and its border
};

class TextureAtlas {
  public:
    static constexpr int page_side = 1024;
    // Larger pictures keep textures of their own: a few of them would fill a page.
    static constexpr int largest_side = 256;

    explicit TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    static bool takes(const SDL_Surface& picture) {
        return picture.w <= largest_side && picture.h <= largest_side;
    }
    // Copies the picture onto a page with room, making a page when none has; an empty slot
    // when the renderer cannot make a page (SDL_GetError() says why).
    // A page goes when its last slot does.
    AtlasSlot add(SDL_Surface& picture);

    int page_count() const { return static_cast<int>(pages_.size()); }
    std::size_t bytes() const;

  private:
    friend class AtlasSlot;
    void remove(AtlasPage* page, const PackedRect& rect);

    SDL_Renderer* renderer_;
    std::vector<std::unique_ptr<AtlasPage>> pages_;
};

}  // namespace engine
