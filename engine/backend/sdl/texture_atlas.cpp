/*
 * Packs small pictures into shared page textures and hands out move-only slots that give their
 * rectangle back when destroyed. add() reserves a rectangle and uploads the bordered picture,
 * region() turns that rectangle into texture coordinates, and a slot's release() goes through the
 * atlas's remove(). Slots keep plain pointers to the atlas and the page, so the atlas must outlive
 * them.
 */
#include "engine/backend/sdl/texture_atlas.h"

#include <utility>

#include "engine/backend/sdl/picture_raster.h"

namespace engine {

AtlasSlot& AtlasSlot::operator=(AtlasSlot&& other) noexcept {
    if (this != &other) {
        // The place held so far is given back first; the source is then emptied, so that its
        // destructor does not release the same rectangle a second time.
        release();
        atlas_ = std::exchange(other.atlas_, nullptr);
        page_ = std::exchange(other.page_, nullptr);
        rect_ = other.rect_;
    }
    return *this;
}

void AtlasSlot::release() {
    if (atlas_ != nullptr) atlas_->remove(page_, rect_);
    atlas_ = nullptr;
    page_ = nullptr;
}

TextureRegion AtlasSlot::region() const {
    if (page_ == nullptr) return {};
    // A float, so the divisions below are not whole-number ones: a rectangle 32 wide at x 0 gives
    // u from 1/1024 to 31/1024.
    constexpr float side = TextureAtlas::page_side;
    // The picture sits one pixel in from its border on every side.
    return {page_->texture.get(),
            (rect_.x + 1) / side,
            (rect_.y + 1) / side,
            (rect_.x + rect_.width - 1) / side,
            (rect_.y + rect_.height - 1) / side,
            {}};
}

std::size_t AtlasSlot::bytes() const {
    return static_cast<std::size_t>(rect_.width) * static_cast<std::size_t>(rect_.height) * 4;
}

AtlasSlot TextureAtlas::add(SDL_Surface& picture) {
    const int width = picture.w + 2, height = picture.h + 2;
    AtlasSlot slot;
    // The first page with room wins, so a new page is made only when all present ones refuse.
    for (auto& page : pages_)
        if (auto rect = page->packer.place(width, height)) {
            slot.page_ = page.get();
            slot.rect_ = *rect;
            break;
        }
    if (slot.page_ == nullptr) {
        auto page = std::make_unique<AtlasPage>(AtlasPage{nullptr, ShelfPacker(page_side)});
        page->texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, page_side, page_side));
        if (!page->texture) return slot;
        SDL_SetTextureBlendMode(page->texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page->texture.get(), SDL_ScaleModeLinear);
        auto rect = page->packer.place(width, height);
        if (!rect) return slot;  // larger than a page: the caller asked past takes()
        slot.page_ = page.get();
        slot.rect_ = *rect;
        // Stored only once the picture has its place, so a failure above leaves no empty page
        // behind. The page is held by pointer and keeps its address when the vector grows.
        pages_.push_back(std::move(page));
    }
    // Set last: a slot returned earlier tests false and releases nothing.
    slot.atlas_ = this;
    const std::vector<Uint32> pixels = argb_pixels_with_border(picture);
    const SDL_Rect target{slot.rect_.x, slot.rect_.y, width, height};
    SDL_UpdateTexture(slot.page_->texture.get(), &target, pixels.data(),
                      width * static_cast<int>(sizeof(Uint32)));
    return slot;
}

void TextureAtlas::remove(AtlasPage* page, const PackedRect& rect) {
    page->packer.release(rect);
    if (!page->packer.empty()) return;
    // An empty page goes at once: pages are few, and a new one is cheap next to rasterising.
    std::erase_if(pages_, [&](const auto& p) { return p.get() == page; });
}

std::size_t TextureAtlas::bytes() const {
    // Counts whole pages however full they are: 1024 x 1024 x 4 bytes, 4 MiB each.
    return pages_.size() * static_cast<std::size_t>(page_side) * page_side * 4;
}

}  // namespace engine
