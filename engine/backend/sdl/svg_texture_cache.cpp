#include "engine/backend/sdl/svg_texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "engine/backend/sdl/picture_raster.h"
#include "engine/storage/atomic_file.h"

namespace engine {
namespace {

// The longest side, in pixels, that the lowest step of an SVG still has; see lowest_step().
constexpr int smallest_texture_side = 4;

// Ignores case, so "A.SVG" counts too. The lambda takes unsigned char because std::tolower is
// undefined for negative char values.
bool has_svg_extension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".svg";
}

// Step 0 gives 1, step 2 gives size_step squared, and step -1 gives 1 / size_step.
float step_scale(int step) {
    return std::pow(SvgTextureCache::size_step, static_cast<float>(step));
}

}  // namespace

SvgTextureCache::SvgTextureCache(SDL_Renderer* renderer, std::filesystem::path content_root,
                                 LogFunction log, std::size_t idle_budget_bytes, bool worker,
                                 bool shared_pages, std::filesystem::path raster_folder)
    : renderer_(renderer),
      content_root_(std::move(content_root)),
      log_(std::move(log)),
      atlas_(renderer),
      shared_pages_(shared_pages),
      idle_budget_bytes_(idle_budget_bytes),
      disk_(std::move(raster_folder)) {
    if (worker) {
        worker_ = std::make_unique<RasterWorker>(disk_);
        if (!worker_->available()) worker_.reset();
    }
}

// Out of line: the worker stops (and is waited for) before the textures go.
SvgTextureCache::~SvgTextureCache() = default;

// Logs a path once, remembers it as failed so that entry_for() stops trying it, and drops its
// entry with all its textures. Any Entry or Raster pointer the caller holds for this path is dead
// afterwards.
void SvgTextureCache::fail(const std::string& path, const std::string& reason) {
    if (failed_paths_.insert(path).second && log_) log_("render: [" + path + "] " + reason);
    if (auto found = entries_.find(path); found != entries_.end()) {
        // by_sprite_ points into entries_, and several sprites may share one path, so all their
        // pointers must go before the entry does.
        std::erase_if(by_sprite_,
                      [&](const auto& known) { return known.second == &found->second; });
        entries_.erase(found);
    }
}

SvgTextureCache::Entry* SvgTextureCache::entry_for(const Sprite& sprite) {
    // Sprites live for the whole run, so a sprite drawn before is found by its address; the
    // path is compared too, in case a short-lived sprite (a test's) took an old one's place.
    if (auto known = by_sprite_.find(&sprite);
        known != by_sprite_.end() && *known->second->path == sprite.path)
        return known->second;
    if (failed_paths_.count(sprite.path) != 0) return nullptr;
    if (auto found = entries_.find(sprite.path); found != entries_.end())
        return by_sprite_[&sprite] = &found->second;

    Entry entry;
    ReadError why;
    auto bytes = read_file(content_root_ / sprite.path, &why, largest_picture_bytes);
    if (!bytes) {
        fail(sprite.path,
             why.doing + " the file: " + why.reason +
                 (why.kind == ReadFailure::too_large ? ", more than a picture may be; not drawn"
                                                     : ""));
        return nullptr;
    }
    entry.bytes = std::move(*bytes);
    entry.is_svg = has_svg_extension(sprite.path);
    if (entry.is_svg && sprite.pixel_size.x >= 1 && sprite.pixel_size.y >= 1) {
        entry.native_width = static_cast<int>(std::lround(sprite.pixel_size.x));
        entry.native_height = static_cast<int>(std::lround(sprite.pixel_size.y));
    } else if (!learn_native_size(sprite.path, entry)) {
        return nullptr;
    }
    if (static_cast<float>(std::max(entry.native_width, entry.native_height)) >
        largest_picture_side) {
        fail(sprite.path, "is " + std::to_string(entry.native_width) + " x " +
                              std::to_string(entry.native_height) + " pixels, more than the " +
                              std::to_string(static_cast<int>(largest_picture_side)) +
                              " a side a picture may be; not drawn");
        return nullptr;
    }
    auto& [path, added] = *entries_.emplace(sprite.path, std::move(entry)).first;
    added.path = &path;
    return by_sprite_[&sprite] = &added;
}

// Decodes the picture just to read its width and height, then throws the pixels away. On failure
// it has already called fail(), so the caller only has to return.
bool SvgTextureCache::learn_native_size(const std::string& path, Entry& entry) {
    // The stream reads straight from entry.bytes without copying, so the bytes must stay unchanged
    // until it is closed. The loaders are told not to close it, and size 0 by 0 asks for the SVG's
    // own size.
    SDL_RWops* stream =
        SDL_RWFromConstMem(entry.bytes.data(), static_cast<int>(entry.bytes.size()));
    SdlSurfacePtr surface(entry.is_svg ? IMG_LoadSizedSVG_RW(stream, 0, 0)
                                       : IMG_Load_RW(stream, 0));
    SDL_RWclose(stream);
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        fail(path, std::string("cannot load the picture: ") + IMG_GetError());
        return false;
    }
    entry.native_width = surface->w;
    entry.native_height = surface->h;
    return true;
}

int SvgTextureCache::step_width(const Entry& entry, int step) {
    if (!entry.is_svg) return 0;
    const int longest = std::max(entry.native_width, entry.native_height);
    const float side_limit = static_cast<float>(max_texture_side) / static_cast<float>(longest);
    const float clamped = std::min(step_scale(step), side_limit);
    return std::max(1, static_cast<int>(std::ceil(entry.native_width * clamped)));
}

SvgTextureCache::Raster* SvgTextureCache::add_raster(const std::string& path, Entry& entry,
                                                     int width, SDL_Surface& surface, bool opaque) {
    Raster raster{
        width, nullptr, {}, frame_, opaque, 0, opaque ? PictureFraction{} : shown_part(surface)};
    if (shared_pages_ && TextureAtlas::takes(surface)) {
        raster.slot = atlas_.add(surface);
        if (!raster.slot) {
            if (log_) log_("render: [" + path + "] cannot make a shared page: " + SDL_GetError());
            return nullptr;
        }
        raster.bytes = raster.slot.bytes();
    } else {
        raster.own_texture.reset(SDL_CreateTextureFromSurface(renderer_, &surface));
        if (!raster.own_texture) {
            // Not the file's fault (out of video memory, say): log but try again next frame.
            if (log_) log_("render: [" + path + "] cannot make a texture: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(raster.own_texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(raster.own_texture.get(), SDL_ScaleModeLinear);
        raster.bytes =
            static_cast<std::size_t>(surface.w) * static_cast<std::size_t>(surface.h) * 4;
    }
    ++rasterisations_;
    entry.rasters.push_back(std::move(raster));
    return &entry.rasters.back();
}

SvgTextureCache::Raster* SvgTextureCache::rasterise(const std::string& path, Entry& entry,
                                                    int width, bool scan_opacity) {
    SdlSurfacePtr surface = disk_.rasterise(entry.bytes, entry.is_svg, width);
    if (!surface) {
        fail(path, std::string("cannot load the picture: ") + IMG_GetError());
        return nullptr;
    }
    // Only asked for a frame's first picture; scanning every sprite would slow scene starts.
    const bool opaque = scan_opacity && every_pixel_opaque(*surface);
    return add_raster(path, entry, width, *surface, opaque);
}

// Rounds up, so a limit 4.3 steps above the native size gives step 5, which raster_width() then
// cuts down to the limit. Negative for a picture larger than the limit.
int SvgTextureCache::highest_step(const Entry& entry) {
    // Every step past the size limit gives the same texture, so they share one step.
    const int longest = std::max(entry.native_width, entry.native_height);
    return static_cast<int>(
        std::ceil(std::log(static_cast<float>(max_texture_side) / longest) / std::log(size_step)));
}

int SvgTextureCache::lowest_step(const Entry& entry) {
    const int longest = std::max(entry.native_width, entry.native_height);
    const int bottom = static_cast<int>(std::ceil(
        std::log(static_cast<float>(smallest_texture_side) / longest) / std::log(size_step)));
    // Keeps the lowest step from passing the highest, since std::clamp in wanted_step() is
    // undefined for a reversed range.
    return std::min(bottom, highest_step(entry));
}

// Picks the smallest step at least as large as the drawn size, within the entry's limits, and sets
// the largest step that may stand in for it. Pictures that are not SVG have the single step 0.
int SvgTextureCache::wanted_step(const Entry& entry, float pixel_width, float pixel_height,
                                 int& reusable_up_to) {
    reusable_up_to = 0;
    if (!entry.is_svg) return 0;
    // The more demanding direction decides: a 100x100 picture drawn at 150x200 needs a scale of 2.
    const float needed = std::max(pixel_width / static_cast<float>(entry.native_width),
                                  pixel_height / static_cast<float>(entry.native_height));
    const int top = highest_step(entry);
    const int bottom = lowest_step(entry);
    // The small subtraction absorbs rounding in the logarithms, so a size exactly on step 2 that
    // comes out as 2.00001 does not go up to 3. A size of zero has no logarithm and takes the
    // lowest step.
    int wanted = needed > 0
                     ? static_cast<int>(std::ceil(std::log(needed) / std::log(size_step) - 1e-4f))
                     : bottom;
    wanted = std::clamp(wanted, bottom, top);
    // A texture up to two steps larger still looks right when drawn smaller.
    reusable_up_to = std::min(wanted + 2, top);
    return wanted;
}

bool SvgTextureCache::needs_flat_probe(const Entry& entry, int width) const {
    return entry.is_svg && entry.detail == Detail::unknown && width > flat_probe_width;
}

SvgTextureCache::Widths SvgTextureCache::widths_for(Entry& entry, float pixel_width,
                                                    float pixel_height, bool to_the_pixel) {
    int reusable_up_to = 0;
    const int wanted = wanted_step(entry, pixel_width, pixel_height, reusable_up_to);
    const int width = step_width(entry, wanted);
    const int largest = step_width(entry, reusable_up_to);
    if (!entry.is_svg || (width <= flat_probe_width && !to_the_pixel))
        return {width, width, largest};
    // One colour all over (a dimming overlay, a plain backdrop) looks the same from the
    // smallest texture stretched, and costs neither the time nor the memory of a big one.
    if (worker_ ? entry.detail == Detail::flat : is_flat(entry)) {
        const int smallest = step_width(entry, lowest_step(entry));
        return {smallest, smallest, step_width(entry, highest_step(entry))};
    }
    // A raster as wide as the picture is shown, to within a pixel, is as sharp as a step's:
    // one made to the pixel for a background serves the picture's other uses at that size.
    const float scale = std::max(pixel_width / static_cast<float>(entry.native_width),
                                 pixel_height / static_cast<float>(entry.native_height));
    const int shown = static_cast<int>(std::lround(scale * static_cast<float>(entry.native_width)));
    const int shown_height =
        static_cast<int>(std::lround(scale * static_cast<float>(entry.native_height)));
    const Widths stepped{width, std::max(1, std::min(width, shown - 1)), largest};
    if (!to_the_pixel || shown < 1 || shown > max_texture_side || shown_height > max_texture_side)
        return stepped;
    // Within a pixel: the size a scene estimates before its first frame and the size drawn
    // may round apart, and one row or column more or less is not seen on a background.
    return {shown, shown - 1, shown + 1};
}

bool SvgTextureCache::is_flat(Entry& entry) {
    if (!entry.is_svg) return false;
    if (entry.detail == Detail::unknown) {
        SdlSurfacePtr probe = disk_.rasterise(entry.bytes, true, flat_probe_width);
        entry.detail = probe && every_pixel_alike(*probe) ? Detail::flat : Detail::detailed;
    }
    return entry.detail == Detail::flat;
}

SvgTextureCache::Raster* SvgTextureCache::usable_raster(Entry& entry, const Widths& widths) {
    Raster* best = nullptr;
    for (Raster& raster : entry.rasters) {
        if (raster.width >= widths.least && raster.width <= widths.most &&
            (best == nullptr ||
             std::abs(raster.width - widths.wanted) < std::abs(best->width - widths.wanted)))
            best = &raster;
    }
    return best;
}

void SvgTextureCache::prepare(const Sprite& sprite, float pixel_width, float pixel_height,
                              bool scan_opacity, bool to_the_pixel) {
    if (cover_ != nullptr) preparing_under_cover_ = true;
    if (!worker_) {
        bool opaque = false;
        texture_for(sprite, pixel_width, pixel_height, scan_opacity ? &opaque : nullptr,
                    to_the_pixel);
        return;
    }
    Entry* entry = entry_for(sprite);
    if (entry == nullptr) return;
    const Widths widths = widths_for(*entry, pixel_width, pixel_height, to_the_pixel);
    if (Raster* ready = usable_raster(*entry, widths)) {
        ready->last_used_frame = frame_;
        return;
    }
    request(sprite.path, *entry, widths.wanted, scan_opacity);
}

void SvgTextureCache::request(const std::string& path, Entry& entry, int width, bool scan_opacity) {
    if (!preparing_.emplace(path, width).second) return;
    worker_->submit({path, entry.bytes, entry.is_svg, width, scan_opacity,
                     needs_flat_probe(entry, width) ? flat_probe_width : 0});
}

void SvgTextureCache::wait_for(const std::string& path, int width) {
    while (preparing_.count({path, width}) != 0) {
        SDL_Delay(1);
        collect_prepared();
    }
}

SvgTextureCache::Raster* SvgTextureCache::nearest_raster(Entry& entry, int width) {
    Raster* nearest = nullptr;
    for (Raster& raster : entry.rasters)
        if (nearest == nullptr || std::abs(raster.width - width) < std::abs(nearest->width - width))
            nearest = &raster;
    return nearest;
}

bool SvgTextureCache::collect_prepared() {
    if (!worker_ || preparing_.empty()) return false;
    finished_.clear();
    worker_->take_finished(finished_);
    for (RasterWorker::Done& done : finished_) {
        preparing_.erase({done.path, done.width});
        if (!done.surface) {
            fail(done.path, "cannot load the picture: " + done.error);
            continue;
        }
        auto found = entries_.find(done.path);
        if (found == entries_.end()) continue;
        Entry& entry = found->second;
        if (done.probed) entry.detail = done.flat ? Detail::flat : Detail::detailed;
        // A flat picture's probe serves it at every size, as its smallest raster would.
        const int width = done.flat ? step_width(entry, lowest_step(entry)) : done.width;
        const bool made = std::any_of(entry.rasters.begin(), entry.rasters.end(),
                                      [&](const Raster& r) { return r.width == width; });
        if (made) continue;
        add_raster(done.path, entry, width, *done.surface, done.opaque);
    }
    finished_.clear();
    return !preparing_.empty();
}

TextureRegion SvgTextureCache::texture_for(const Sprite& sprite, float pixel_width,
                                           float pixel_height, bool* opaque, bool to_the_pixel) {
    Entry* entry = entry_for(sprite);
    if (entry == nullptr) return {};

    Widths widths = widths_for(*entry, pixel_width, pixel_height, to_the_pixel);
    Raster* best = usable_raster(*entry, widths);
    if (best == nullptr && worker_) {
        // Made on the worker, not in this frame: meanwhile a raster of another size stands
        // in, or nothing is drawn.
        request(sprite.path, *entry, widths.wanted, opaque != nullptr);
        if (waits_for_pictures_) {
            wait_for(sprite.path, widths.wanted);
            entry = entry_for(sprite);  // gone if the picture could not be made
            if (entry == nullptr) return {};
            // The worker may have found it one colour all over, which changes the widths.
            widths = widths_for(*entry, pixel_width, pixel_height, to_the_pixel);
            best = usable_raster(*entry, widths);
        }
        if (best == nullptr) best = nearest_raster(*entry, widths.wanted);
        if (best == nullptr) {
            if (opaque) *opaque = false;
            return {};
        }
    }
    // rasterise() may drop a broken entry; it only returns a raster when it did not.
    if (best == nullptr) best = rasterise(sprite.path, *entry, widths.wanted, opaque != nullptr);
    if (best == nullptr) return {};
    best->last_used_frame = frame_;
    if (opaque) *opaque = best->opaque;
    return best->region();
}

void SvgTextureCache::set_screen_cover(const Sprite* cover) {
    if (cover == cover_) return;
    cover_ = cover;
    covered_since_ = frame_;
    preparing_under_cover_ = false;
}

void SvgTextureCache::end_frame() {
    ++frame_;
    if (preparing_under_cover_) {
        // What the cover hides is not seen again: the next scene is on its way, and what it
        // shares with this one it asks for again while the cover shows.
        for (auto& [path, entry] : entries_)
            std::erase_if(entry.rasters, [&](const Raster& raster) {
                return raster.last_used_frame < covered_since_;
            });
    }
    idle_bytes_ = 0;
    for (const auto& [path, entry] : entries_)
        for (const Raster& raster : entry.rasters)
            if (frame_ - raster.last_used_frame > frames_kept_unused) idle_bytes_ += raster.bytes;
    if (idle_bytes_ > idle_budget_bytes_) free_idle_over_budget();
}

// Finds the last-used frame up to which idle rasters must go, then erases them in a second pass.
// Entries keep their file bytes, so a freed picture can be made again without reading the file.
void SvgTextureCache::free_idle_over_budget() {
    // Rare (a scene's worth of textures going idle at once), so sorting here costs nothing
    // per frame.
    std::vector<std::pair<std::uint64_t, std::size_t>> idle;  // last used frame, bytes
    for (const auto& [path, entry] : entries_)
        for (const Raster& raster : entry.rasters)
            if (frame_ - raster.last_used_frame > frames_kept_unused)
                idle.emplace_back(raster.last_used_frame, raster.bytes);
    std::sort(idle.begin(), idle.end());
    // The longest idle go first, everything last drawn on the same frame together.
    std::size_t kept = idle_bytes_;
    std::uint64_t free_up_to = 0;
    for (const auto& [used, bytes] : idle) {
        // Stops only between frames, never inside one. With a budget of 100 and idle rasters of 50
        // and 50 from frame 5 and 30 from frame 9, the first leaves 80, the second goes too as it
        // shares frame 5, and 30 remain.
        if (kept <= idle_budget_bytes_ && used != free_up_to) break;
        free_up_to = used;
        kept -= bytes;
    }
    for (auto& [path, entry] : entries_)
        std::erase_if(entry.rasters, [&](const Raster& raster) {
            return raster.last_used_frame <= free_up_to &&
                   frame_ - raster.last_used_frame > frames_kept_unused;
        });
    idle_bytes_ = kept;
}

// Leaves the entries with their bytes, sizes and flatness, so the next draw only has to rasterise.
void SvgTextureCache::clear_textures() {
    for (auto& [path, entry] : entries_) entry.rasters.clear();
}

// The atlas reports its memory as a whole, so only rasters with a texture of their own are added;
// counting the shared ones would count them twice.
std::size_t SvgTextureCache::texture_bytes() const {
    std::size_t bytes = atlas_.bytes();
    for (const auto& [path, entry] : entries_)
        for (const Raster& raster : entry.rasters)
            if (raster.own_texture) bytes += raster.bytes;
    return bytes;
}

// Counts rasters, so pictures on the same shared page each count as one.
int SvgTextureCache::texture_count() const {
    int count = 0;
    for (const auto& [path, entry] : entries_) count += static_cast<int>(entry.rasters.size());
    return count;
}

}  // namespace engine
