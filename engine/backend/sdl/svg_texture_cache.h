#pragma once
// Sprite textures rasterised from their SVG files at the size they take on screen.
// Sizes go in steps of 1.25x, so a sprite that grows or shrinks a little keeps its texture
// and is rasterised again only when its size on screen has changed a lot; a background may be
// asked for at just its size instead, to be copied pixel for pixel. With shared pages
// on, small rasters share a few large textures (see TextureAtlas), so that the painter can
// draw runs of sprites in one call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/raster_disk_cache.h"
#include "engine/backend/sdl/raster_worker.h"
#include "engine/backend/sdl/sdl_handles.h"
#include "engine/backend/sdl/texture_atlas.h"
#include "engine/render/sprite.h"

namespace engine {

class SvgTextureCache {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    static constexpr int max_texture_side = 2048;
    static constexpr float size_step = 1.25f;
    // A picture wanted wider than this is first rasterised this wide to learn whether it is
    // one colour all over; if so, that small texture serves it at every size.
    static constexpr int flat_probe_width = 64;
    // A texture not drawn for this many frames is idle. Idle textures are kept, so that a
    // scene left for a while (the floor during a department visit) comes back without
    // rasterising again, until together they pass the idle budget; then the longest idle go.
    // What goes is read back from the rasters kept on disk when it is wanted again, on the
    // worker while the loader shows, so a small budget costs a switch little (over two trips
    // the switch frames' median stayed at 4 ms; the floor's longest frame in its first two
    // seconds back went from 17 to 24 ms); at 48 MB two trips held 29 MB more.
    static constexpr std::uint64_t frames_kept_unused = 120;
    static constexpr std::size_t default_idle_budget_bytes = std::size_t{16} << 20;
    // What a picture may cost. The largest of the game's own is 48 KB and 2500 pixels a side;
    // the time to read and rasterise a file grows with its size (a 5 MB path took a minute),
    // and a side far past any screen's is a mistake. Beyond either the picture is not drawn,
    // and a line says why.
    static constexpr std::size_t largest_picture_bytes = std::size_t{256} << 10;
    static constexpr float largest_picture_side = 8192;

    // `worker`: rasterise on a thread of its own where SDL has threads, so that no frame
    // waits for a picture: what prepare() is given, and what texture_for() finds not made
    // yet (drawn from a raster of another size meanwhile, or not at all). Without one (or
    // without threads) both rasterise at once.
    // `shared_pages`: put small rasters on shared pages.
    // `raster_folder`: where rasters that take long to make are kept between runs (none: empty).
    SvgTextureCache(SDL_Renderer* renderer, std::filesystem::path content_root, LogFunction log,
                    std::size_t idle_budget_bytes = default_idle_budget_bytes, bool worker = false,
                    bool shared_pages = false, std::filesystem::path raster_folder = {});
    ~SvgTextureCache();
    SvgTextureCache(const SvgTextureCache&) = delete;
    SvgTextureCache& operator=(const SvgTextureCache&) = delete;

    // Where to draw the sprite from to show it sharply at about `pixel_width` x
    // `pixel_height` on screen; no texture when its file is missing or broken (logged once
    // per file). `opaque`, when given, learns whether every pixel of the picture is fully
    // opaque; a picture first made without asking reads as not opaque. `to_the_pixel` asks
    // for a raster of just that size (to within a pixel), which a frame's background drawn
    // upright can copy pixel for pixel instead of filtering; one colour all over, or larger
    // than a texture may be, it gets the usual raster.
    TextureRegion texture_for(const Sprite& sprite, float pixel_width, float pixel_height,
                              bool* opaque = nullptr, bool to_the_pixel = false);
    // For runs that must repeat exactly: texture_for() then waits for the worker to make what
    // it is asked for, so what a frame shows never depends on the worker's pace.
    void set_waits_for_pictures(bool waits) { waits_for_pictures_ = waits; }
    // Makes ready the texture texture_for() would give for this size, on the worker when
    // there is one; `scan_opacity` and `to_the_pixel` as for texture_for's `opaque` and
    // `to_the_pixel`.
    void prepare(const Sprite& sprite, float pixel_width, float pixel_height, bool scan_opacity,
                 bool to_the_pixel = false);
    // Turns the worker's finished pictures into textures; true while some are still to come.
    bool collect_prepared();
    // The picture that hides the whole screen this frame (a loader), or none. While
    // pictures are prepared under a cover (the next scene's), every texture last drawn
    // before that cover came is freed: the scene under it makes room for the next one's
    // instead of holding on past the switch (it comes back from the disk's rasters).
    void set_screen_cover(const Sprite* cover);
    // Frees the textures that have not been drawn for a while.
    void end_frame();
    // Forgets every texture (after the renderer lost them); files are kept in memory.
    void clear_textures();

    int texture_count() const;          // rasters, on pages or not
    std::size_t texture_bytes() const;  // pages whole, and the textures of their own
    int page_count() const { return atlas_.page_count(); }
    int rasterisation_count() const { return rasterisations_; }
    int rasters_read_from_disk() const { return disk_.reads(); }

  private:
    struct Raster {
        int width;                  // as asked for (0: a picture that is not an SVG, as it is)
        SdlTexturePtr own_texture;  // a large raster, or any without shared pages
        AtlasSlot slot;             // else its place on a page
        std::uint64_t last_used_frame;
        bool opaque;
        std::size_t bytes;
        PictureFraction shown;
        TextureRegion region() const {
            TextureRegion region = own_texture ? whole_texture(own_texture.get()) : slot.region();
            region.shown = shown;
            return region;
        }
    };
    enum class Detail : unsigned char { unknown, flat, detailed };
    struct Entry {
        const std::string* path = nullptr;  // its key in entries_
        std::string bytes;                  // the file, read once
        bool is_svg = true;
        Detail detail = Detail::unknown;  // learnt the first time it is wanted large
        int native_width = 0;
        int native_height = 0;
        std::vector<Raster> rasters;
    };

    // The raster widths that serve one request: any from `least` to `most` will do, the one
    // nearest `wanted` best, and `wanted` is made when none is there.
    struct Widths {
        int wanted, least, most;
    };

    Entry* entry_for(const Sprite& sprite);
    // The size step a texture for this size takes, and the largest that may stand in for it.
    static int wanted_step(const Entry& entry, float pixel_width, float pixel_height,
                           int& reusable_up_to);
    static int highest_step(const Entry& entry);
    static int lowest_step(const Entry& entry);
    // The width of the picture scaled by size_step^step, within the texture size limit.
    static int step_width(const Entry& entry, int step);
    // The widths that serve the picture at this size: its size steps' (asked to the pixel,
    // about just that size), unless the picture is flat: then its smallest texture stands for
    // all sizes. With a worker, whether it is flat is learnt there (see request()), not here.
    Widths widths_for(Entry& entry, float pixel_width, float pixel_height, bool to_the_pixel);
    bool needs_flat_probe(const Entry& entry, int width) const;
    bool is_flat(Entry& entry);
    // Hands the raster to the worker, once.
    void request(const std::string& path, Entry& entry, int width, bool scan_opacity);
    // Until the worker has finished that raster (and it is collected).
    void wait_for(const std::string& path, int width);
    static Raster* nearest_raster(Entry& entry, int width);
    static Raster* usable_raster(Entry& entry, const Widths& widths);
    // Turns a rasterised picture into a raster of `entry`; nullptr (logged) when the
    // renderer cannot make its texture.
    Raster* add_raster(const std::string& path, Entry& entry, int width, SDL_Surface& surface,
                       bool opaque);
    bool learn_native_size(const std::string& path, Entry& entry);
    Raster* rasterise(const std::string& path, Entry& entry, int width, bool scan_opacity);
    void free_idle_over_budget();
    void fail(const std::string& path, const std::string& reason);

    SDL_Renderer* renderer_;
    std::filesystem::path content_root_;
    LogFunction log_;
    TextureAtlas atlas_;  // before the entries: their slots go back to it
    bool shared_pages_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<const Sprite*, Entry*> by_sprite_;
    std::unordered_set<std::string> failed_paths_;
    std::size_t idle_budget_bytes_;
    RasterDiskCache disk_;  // before the worker, which makes pictures through it
    std::uint64_t frame_ = 0;
    const Sprite* cover_ = nullptr;
    std::uint64_t covered_since_ = 0;  // the frame the cover came
    bool preparing_under_cover_ = false;
    std::size_t idle_bytes_ = 0;  // as of the last end_frame
    int rasterisations_ = 0;
    std::unique_ptr<RasterWorker> worker_;
    bool waits_for_pictures_ = false;
    std::set<std::pair<std::string, int>> preparing_;  // path and width on the worker
    std::vector<RasterWorker::Done> finished_;
};

}  // namespace engine
