#pragma once
// Rasters that take long to make (a scene's backgrounds, 20-60 ms each), kept in files between
// runs, so that a second start shows its first frame without rasterising them again. A file is
// named after the picture's content and the raster's width, and says both again inside, with a
// hash of its pixels: a file that is cut short, damaged, or written for another picture or by
// another version is not used but removed, and the picture is rasterised and kept anew. The
// folder is held under a size limit, the longest unused files going first.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/backend/sdl/sdl_handles.h"

namespace engine {

class RasterDiskCache {
  public:
    static constexpr std::uintmax_t default_byte_limit = std::uintmax_t{128} << 20;
    // Reading a raster back costs some 30 us for a sprite and 2-3 ms for a 5 MB background
    // (file and hash); a picture made quicker than that is not worth a file.
    static constexpr double default_keep_after_ms = 0.1;

    // An empty `folder` keeps nothing: every picture is rasterised.
    explicit RasterDiskCache(std::filesystem::path folder,
                             std::uintmax_t byte_limit = default_byte_limit,
                             double keep_after_ms = default_keep_after_ms);

    // The picture in `bytes` rasterised `width` pixels wide (as rasterise_picture), read from
    // its file when there is a sound one. Safe to call from several threads at once.
    SdlSurfacePtr rasterise(const std::string& bytes, bool is_svg, int width);

    int reads() const { return reads_.load(); }  // rasters read back instead of made
    const std::filesystem::path& folder() const { return folder_; }

    // A 64-bit hash of `bytes`, the same on every run and machine.
    static std::uint64_t hash(std::string_view bytes);

  private:
    std::filesystem::path file_for(std::uint64_t key, int width) const;
    SdlSurfacePtr read(const std::filesystem::path& file, std::uint64_t key,
                       std::uint64_t content_length, int width);
    void write(const std::filesystem::path& file, std::uint64_t key, std::uint64_t content_length,
               int width, SDL_Surface& surface);
    // Removes the longest unused files until `incoming` more bytes fit under the limit.
    void make_room(std::uintmax_t incoming);

    std::filesystem::path folder_;
    std::uintmax_t byte_limit_;
    double keep_after_ms_;
    std::atomic<int> reads_{0};
    std::atomic<unsigned> writes_{0};  // names each write's temporary file
    std::mutex mutex_;                 // guards the two below, and removing files to make room
    bool folder_measured_ = false;
    std::uintmax_t folder_bytes_ = 0;
};

}  // namespace engine
