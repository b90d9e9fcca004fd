// Rasters kept on disk come back on the next start pixel for pixel; a file cut short, damaged,
// or made for another picture or by another version is never used, and is made again; the
// folder stays under its size limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sdl/raster_disk_cache.h"
#include "tests/sdl/software_target.h"

namespace {

namespace fs = std::filesystem;
using engine::RasterDiskCache;

// Checks a disk cache of rasterised SVG pictures by opening one cache after another on the same
// folder, each new one standing for a fresh start of the program. The tests tell a raster read
// from disk from one made anew by the count in reads(), and compare pixels to show that both are
// the same. Between two caches a test may spoil the kept files directly. Each test gets a folder
// of its own, so the counts of files and reads start from nothing.
constexpr int width = 24;

// Only the circle's colour varies, and the colours passed in are all seven characters long, so two
// pictures differ in content but not in the length of their text.
std::string picture(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8">)") +
           R"(<rect width="12" height="8" fill="#204080"/><circle cx="5" cy="4" r="3" fill=")" +
           fill + R"("/></svg>)";
}

// Copies row by row because pitch may be larger than w * 4; the padding bytes are left out, so
// surfaces with different pitches still compare equal.
std::vector<char> pixels(SDL_Surface& surface) {
    std::vector<char> out;
    for (int y = 0; y < surface.h; ++y) {
        const char* row = static_cast<const char*>(surface.pixels) + y * surface.pitch;
        out.insert(out.end(), row, row + surface.w * 4);
    }
    return out;
}

// Throws if the folder does not exist, and gives the files in no particular order.
std::vector<fs::path> kept_files(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& file : fs::directory_iterator(folder)) files.push_back(file.path());
    return files;
}

// Stream-buffer iterators skip no whitespace, so every byte comes back as stored.
std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// cache opens it.
void write_all(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A cache that keeps every raster, however quickly it was made.
RasterDiskCache keeping_all(const fs::path& folder, std::uintmax_t limit = 1 << 20) {
    return RasterDiskCache(folder, limit, 0.0);
}

// folder_ is built from target_, so target_ must stay declared first. The folder itself is not
// created here.
class KeptRasters : public ::testing::Test {
  protected:
    testing_support::SoftwareTarget target_{1, 1};  // for its folder, removed at the end
    fs::path folder_ = target_.content_root() / "rasters";
};

TEST_F(KeptRasters, ComeBackOnTheNextStartAsMade) {
    const std::string red = picture("#e02020");
    std::vector<char> made;
    {
        RasterDiskCache first = keeping_all(folder_);
        engine::SdlSurfacePtr surface = first.rasterise(red, true, width);
        ASSERT_NE(surface, nullptr);
        made = pixels(*surface);
        EXPECT_EQ(first.reads(), 0);
    }
    // Exactly one file also shows that making one raster leaves no second file beside it.
    ASSERT_EQ(kept_files(folder_).size(), 1u);

    RasterDiskCache second = keeping_all(folder_);
    engine::SdlSurfacePtr again = second.rasterise(red, true, width);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(second.reads(), 1);
    EXPECT_EQ(again->w, width);
    EXPECT_EQ(pixels(*again), made);
    // Another width or other content is another raster, not this one.
    ASSERT_NE(second.rasterise(red, true, width * 2), nullptr);
    ASSERT_NE(second.rasterise(picture("#20e020"), true, width), nullptr);
    // Still 1: both requests above missed and were made anew.
    EXPECT_EQ(second.reads(), 1);
}

TEST_F(KeptRasters, QuickOnesAreNotKept) {
    // The last argument is the threshold that keeping_all sets to 0.0; at 1e9 no raster takes long
    // enough to be kept.
    RasterDiskCache cache(folder_, 1 << 20, 1e9);
    ASSERT_NE(cache.rasterise(picture("#e02020"), true, width), nullptr);
    // A folder never created passes too; exists() comes first because is_empty() throws on a
    // missing path.
    EXPECT_FALSE(fs::exists(folder_) && !fs::is_empty(folder_));
}

struct BrokenFile {
    const char* name;
    // Spoils the kept file of the red picture; `other` is the green picture's kept file.
    std::function<void(const fs::path& file, const fs::path& other)> spoil;
};

void PrintTo(const BrokenFile& c, std::ostream* out) {
    *out << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from KeptRasters.
class BrokenFiles : public KeptRasters, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFiles, AreNeverUsedAndAreMadeAgain) {
    const std::string red = picture("#e02020");
    const std::string green = picture("#20e020");
    std::vector<char> made;
    fs::path red_file, green_file;
    {
        RasterDiskCache first = keeping_all(folder_);
        ASSERT_NE(first.rasterise(green, true, width), nullptr);
        // Must be taken before the red picture is made, while the green file is the only one in
        // the folder.
        green_file = kept_files(folder_).at(0);
        engine::SdlSurfacePtr surface = first.rasterise(red, true, width);
        ASSERT_NE(surface, nullptr);
        made = pixels(*surface);
        // Listing order is unspecified, so the red file is found as the one that is not green.
        for (const fs::path& file : kept_files(folder_))
            if (file != green_file) red_file = file;
    }
    ASSERT_FALSE(red_file.empty());
    GetParam().spoil(red_file, green_file);

    RasterDiskCache second = keeping_all(folder_);
    engine::SdlSurfacePtr surface = second.rasterise(red, true, width);
    ASSERT_NE(surface, nullptr);
    // Zero reads means the spoilt file was turned away, not loaded and then corrected.
    EXPECT_EQ(second.reads(), 0);
    EXPECT_EQ(pixels(*surface), made);

    // Made again and kept whole: the next start reads it.
    RasterDiskCache third = keeping_all(folder_);
    surface = third.rasterise(red, true, width);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(third.reads(), 1);
    EXPECT_EQ(pixels(*surface), made);
}

INSTANTIATE_TEST_SUITE_P(
    , BrokenFiles,
    ::testing::Values(
        BrokenFile{"one_pixel_changed",
                   [](const fs::path& file, const fs::path&) {
                       std::string bytes = read_all(file);
                       // XOR with a non-zero mask changes the byte whatever it held, while the
                       // file keeps its size.
                       bytes[bytes.size() - 5] ^= 0x40;
                       write_all(file, bytes);
                   }},
        BrokenFile{"cut_short",
                   [](const fs::path& file, const fs::path&) {
                       fs::resize_file(file, fs::file_size(file) - 7);
                   }},
        BrokenFile{"header_only",
                   [](const fs::path& file, const fs::path&) { fs::resize_file(file, 48); }},
        BrokenFile{"another_picture_under_its_name",
                   [](const fs::path& file, const fs::path& other) {
                       // The copy is whole in itself, so only a check of which picture it holds
                       // can reject it.
                       fs::copy_file(other, file, fs::copy_options::overwrite_existing);
                   }},
        BrokenFile{"another_version",
                   [](const fs::path& file, const fs::path&) {
                       std::string bytes = read_all(file);
                       // Needs a fresh file to hold something other than '9' here; otherwise
                       // nothing is spoilt and the file would be read.
                       bytes[7] = '9';
                       write_all(file, bytes);
                   }},
        BrokenFile{
            "not_a_raster_at_all",
            [](const fs::path& file, const fs::path&) { write_all(file, std::string(4000, 'x')); }},
        BrokenFile{"empty", [](const fs::path& file, const fs::path&) { write_all(file, ""); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeptRasters, TheFolderStaysUnderItsLimitLongestUnusedGoingFirst) {
    const std::string first = picture("#e02020"), second = picture("#20e020"),
                      third = picture("#e0e020");
    std::uintmax_t one_file = 0;
    {
        // Measured in a separate folder so that this file does not count towards the limit of
        // folder_.
        RasterDiskCache measure = keeping_all(target_.content_root() / "measure");
        ASSERT_NE(measure.rasterise(first, true, width), nullptr);
        one_file = fs::file_size(kept_files(target_.content_root() / "measure").at(0));
    }
    // With files of 1000 bytes the limit is 2500: two take 2000 and fit, a third makes 3000 and
    // one must go. This relies on the three files being of nearly equal size.
    const std::uintmax_t limit = one_file * 5 / 2;  // room for two
    {
        RasterDiskCache cache = keeping_all(folder_, limit);
        ASSERT_NE(cache.rasterise(first, true, width), nullptr);
        ASSERT_NE(cache.rasterise(second, true, width), nullptr);
    }
    {
        // Reading the first makes it the latest used, so the second goes for the third.
        RasterDiskCache cache = keeping_all(folder_, limit);
        ASSERT_NE(cache.rasterise(first, true, width), nullptr);
        ASSERT_NE(cache.rasterise(third, true, width), nullptr);
        // Only the first was read; the third had to be made.
        EXPECT_EQ(cache.reads(), 1);
    }
    EXPECT_EQ(kept_files(folder_).size(), 2u);
    RasterDiskCache cache = keeping_all(folder_, limit);
    ASSERT_NE(cache.rasterise(first, true, width), nullptr);
    ASSERT_NE(cache.rasterise(third, true, width), nullptr);
    EXPECT_EQ(cache.reads(), 2);
    // Asked for last, because keeping it again could push out one of the two files checked above.
    // The count staying at 2 shows that it had gone.
    ASSERT_NE(cache.rasterise(second, true, width), nullptr);
    EXPECT_EQ(cache.reads(), 2);
}

}  // namespace
