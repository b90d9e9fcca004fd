/*
 * Answers a request for an SVG raster from a file when a matching one exists, and otherwise
 * rasterises it and, if that took long enough, writes the file. The key is a hash of the picture's
 * bytes; read() checks the header, the file size and then the pixel hash before giving a surface
 * back. write() first claims its space through make_room(), then fills a temporary file and
 * renames it. The mutex covers only the folder's total and the clearing of old files, so
 * rasterising, reading and writing go on without it.
 */
#include "engine/backend/sdl/raster_disk_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/backend/sdl/picture_raster.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A change to the header or the pixel layout needs a new value here, so that read() refuses the
// files written before it.
constexpr char file_magic[8] = {'M', 'M', 'R', 'A', 'S', 'T', 'E', '1'};
constexpr const char* file_extension = ".raster";
constexpr int largest_side = 16384;  // anything larger is no raster this game made

// What a file says it holds, ahead of the pixels (rows of width x 4 bytes, no padding).
struct FileHeader {
    char magic[8];
    std::uint64_t content_key;
    std::uint64_t content_length;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t pixel_format;
    // Fills bytes 36 to 39, so that the 64-bit hash after it starts at 40 with no hidden padding.
    std::uint32_t unused;
    std::uint64_t pixel_hash;
};
// The struct goes to disk byte for byte, so its size is part of the file format.
static_assert(sizeof(FileHeader) == 48);

std::uint64_t mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

std::uint64_t row_bytes(int width) {
    return static_cast<std::uint64_t>(width) * 4;
}

// Asked both before a write and during a read: rows are reckoned at 4 bytes a pixel, and the
// surface is made with a depth of 32.
bool sound_format(std::uint32_t format) {
    return SDL_BYTESPERPIXEL(format) == 4 && SDL_ISPIXELFORMAT_ALPHA(format) &&
           !SDL_ISPIXELFORMAT_INDEXED(format);
}

// The surface's pixels as one block of rows without padding (a copy only when it has padding).
std::string_view packed_pixels(SDL_Surface& surface, std::vector<char>& scratch) {
    // A surface in memory fits the address space, so its sizes fit size_t (32 bits in the browser).
    const auto row = static_cast<std::size_t>(row_bytes(surface.w));
    const auto* pixels = static_cast<const char*>(surface.pixels);
    // The view points into the surface or into scratch, so both must outlive it.
    if (static_cast<std::size_t>(surface.pitch) == row)
        return {pixels, row * static_cast<std::size_t>(surface.h)};
    scratch.resize(row * static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y)
        std::memcpy(scratch.data() + row * static_cast<std::size_t>(y),
                    pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch, row);
    return {scratch.data(), scratch.size()};
}

}  // namespace

RasterDiskCache::RasterDiskCache(std::filesystem::path folder, std::uintmax_t byte_limit,
                                 double keep_after_ms)
    : folder_(std::move(folder)), byte_limit_(byte_limit), keep_after_ms_(keep_after_ms) {}

std::uint64_t RasterDiskCache::hash(std::string_view bytes) {
    // Eight bytes at a time, mixed as in MurmurHash3's finaliser: fast enough to check a 4 MB
    // raster in a millisecond or two, and every bit of the input reaches every bit of the hash.
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ bytes.size();
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + at, 8);
        h = mix(h ^ word) + 0x9e3779b97f4a7c15ULL;
    }
    // The 0 to 7 bytes left over, zero-filled: 20 bytes make two words and a tail of 4. The length
    // in the starting value sets apart inputs that differ only in trailing zeros.
    std::uint64_t tail = 0;
    std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    return mix(h ^ tail ^ 0x5bd1e995ULL);
}

fs::path RasterDiskCache::file_for(std::uint64_t key, int width) const {
    // Key 0x2a at width 640 gives 000000000000002a-640.raster. With a ten-digit width the name has
    // 34 characters, which fits the buffer.
    char name[48];
    std::snprintf(name, sizeof name, "%016llx-%d%s", static_cast<unsigned long long>(key), width,
                  file_extension);
    return folder_ / name;
}

SdlSurfacePtr RasterDiskCache::rasterise(const std::string& bytes, bool is_svg, int width) {
    // Only SVGs are rasterised; other pictures decode quickly and are read as they are.
    if (folder_.empty() || !is_svg || width <= 0) return rasterise_picture(bytes, is_svg, width);
    const std::uint64_t key = hash(bytes);
    const fs::path file = file_for(key, width);
    if (SdlSurfacePtr kept = read(file, key, bytes.size(), width)) {
        ++reads_;
        return kept;
    }
    const Uint64 started = SDL_GetPerformanceCounter();
    SdlSurfacePtr made = rasterise_picture(bytes, is_svg, width);
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - started) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    // The header records the width asked for, so a raster of another width would fail read()'s
    // size check and is not kept.
    if (made && ms >= keep_after_ms_ && sound_format(made->format->format) && made->w == width)
        write(file, key, bytes.size(), width, *made);
    return made;
}

SdlSurfacePtr RasterDiskCache::read(const fs::path& file, std::uint64_t key,
                                    std::uint64_t content_length, int width) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    FileHeader header{};
    const bool sound = [&] {
        if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
        if (std::memcmp(header.magic, file_magic, sizeof file_magic) != 0) return false;
        if (header.content_key != key || header.content_length != content_length ||
            header.width != static_cast<std::uint32_t>(width))
            return false;
        if (header.height == 0 || header.height > largest_side ||
            !sound_format(header.pixel_format))
            return false;
        std::error_code error;
        const std::uintmax_t size = fs::file_size(file, error);
        // A 640 x 360 raster must be exactly 48 + 2560 x 360 = 921648 bytes. Checking this before
        // the surface is made keeps a false height from causing a large allocation.
        return !error && size == sizeof header + row_bytes(width) * header.height;
    }();
    SdlSurfacePtr surface;
    if (sound)
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, static_cast<int>(header.height), 32,
                                                     header.pixel_format));
    if (surface) {
        const std::uint64_t row = row_bytes(width);
        auto* pixels = static_cast<char*>(surface->pixels);
        bool complete = true;
        // Row by row, since the surface may pad its rows and the file does not.
        for (int y = 0; y < surface->h && complete; ++y)
            complete =
                static_cast<bool>(in.read(pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                                          static_cast<std::streamsize>(row)));
        std::vector<char> scratch;
        if (!complete || hash(packed_pixels(*surface, scratch)) != header.pixel_hash)
            surface.reset();
    }
    if (!surface) {
        // Never trusted again: made anew and written over.
        in.close();
        std::error_code ignored;
        fs::remove(file, ignored);
        return nullptr;
    }
    // Files used lately are the last to go when the folder is full.
    std::error_code ignored;
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return surface;
}

void RasterDiskCache::write(const fs::path& file, std::uint64_t key, std::uint64_t content_length,
                            int width, SDL_Surface& surface) {
    std::vector<char> scratch;
    const std::string_view pixels = packed_pixels(surface, scratch);
    FileHeader header{};
    std::memcpy(header.magic, file_magic, sizeof file_magic);
    header.content_key = key;
    header.content_length = content_length;
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(surface.h);
    header.pixel_format = surface.format->format;
    header.pixel_hash = hash(pixels);
    // A raster larger than the whole limit is not kept; make_room() would empty the folder and
    // still not fit it.
    if (sizeof header + pixels.size() > byte_limit_) return;
    make_room(sizeof header + pixels.size());

    // Written aside and renamed into place, so that a file under the real name is whole.
    fs::path part = file;
    // The counter gives two threads making the same raster a temporary file each.
    part += ".part" + std::to_string(writes_++);
    std::error_code error;
    fs::create_directories(folder_, error);
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
        if (!out) {
            out.close();
            fs::remove(part, error);
            return;
        }
    }
    fs::rename(part, file, error);
    if (error) fs::remove(part, error);
}

void RasterDiskCache::make_room(std::uintmax_t incoming) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    auto list_files = [&] {
        files.clear();
        std::uintmax_t total = 0;
        std::error_code walking;
        for (fs::directory_iterator it(folder_, walking), end; !walking && it != end;
             it.increment(walking)) {
            const fs::path& path = it->path();
            if (path.extension() == file_extension) {
                files.emplace_back(it->last_write_time(error), path);
                const std::uintmax_t size = it->file_size(error);
                if (!error) total += size;
            } else if (path.extension().string().starts_with(".part") && !folder_measured_) {
                // Only the first listing does this: each write passes through make_room() before
                // opening its temporary file, so none of this object's own can exist yet.
                fs::remove(path, error);  // left by a run that ended mid-write
            }
        }
        return total;
    };
    if (!folder_measured_) {
        folder_bytes_ = list_files();
        folder_measured_ = true;
    }
    if (folder_bytes_ + incoming > byte_limit_) {
        folder_bytes_ = list_files();  // others may have gone meanwhile
        std::sort(files.begin(), files.end());
        for (const auto& [when, path] : files) {
            // With a limit of 100, a total of 90 and 20 incoming, removing an oldest file of 15
            // leaves 75 + 20 = 95 and the loop stops.
            if (folder_bytes_ + incoming <= byte_limit_) break;
            const std::uintmax_t size = fs::file_size(path, error);
            // The min keeps the unsigned total from wrapping below zero if a file is larger now
            // than when it was listed.
            if (!error && fs::remove(path, error)) folder_bytes_ -= std::min(size, folder_bytes_);
        }
    }
    // Counted before the file is written, so that writes on other threads see the space as taken;
    // if the write then fails, the next listing corrects the total.
    folder_bytes_ += incoming;
}

}  // namespace engine
