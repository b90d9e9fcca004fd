// Reads a PNG and checks the colours at given places against a list of expectations.
//
//   check_pixels shot.png checks.txt
//
// One check a line (pixels from the top left, colours as #rrggbb, tolerance per channel):
//   at   X Y #rrggbb TOL            the pixel is that colour
//   not  X Y #rrggbb TOL            the pixel is not that colour
//   some X0 Y0 X1 Y1 #rrggbb TOL    at least one pixel of the box is that colour
//   size W H                        the picture's size
// Anything after the fields is a note shown on failure; '#' at the start of a line is a comment.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace {

// Channels as plain ints, 0 to 255 in practice, so that the subtraction of two of them can go
// negative without wrapping.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Leaves `out` untouched on failure, so it holds a usable colour only when the result is true.
bool parse_colour(const std::string& text, Rgb& out) {
    if (text.size() != 7 || text[0] != '#') return false;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str() + 1, &end, 16);
    // strtoul stops at the first character that is not a hex digit, so "#12g456" ends early and is
    // refused.
    if (end != text.c_str() + 7) return false;
    // Red sits in the top byte: #ff8000 gives 255, then 0x80 = 128, then 0.
    out = {static_cast<int>((value >> 16) & 0xff), static_cast<int>((value >> 8) & 0xff),
           static_cast<int>(value & 0xff)};
    return true;
}

// The bound is inclusive and applies to each channel separately: #102030 and #122030 differ by 2
// in red, so they match at tolerance 2 but not at 1.
bool close(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// Owns the surface and frees it once, which is why copying is deleted. The surface must be
// non-null and in RGB24, since at() assumes three bytes a pixel.
class Picture {
  public:
    explicit Picture(SDL_Surface* rgb) : surface_(rgb) {}
    ~Picture() { SDL_FreeSurface(surface_); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Coordinates start at 0, so the last pixel of a 640x480 picture is (639, 479). at() does no
    // bounds check of its own; callers ask here first.
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    Rgb at(int x, int y) const {
        // Rows are stepped by pitch, in bytes, because a row may be padded beyond width * 3. With
        // a pitch of 12, pixel (2, 1) starts at byte 12 + 6 = 18.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint8* p = row + x * 3;
        return {p[0], p[1], p[2]};
    }

  private:
    SDL_Surface* surface_;
};

// Two hex digits a channel, zero-padded, so 5 prints as 05 and the result has the same form as the
// colours in the checks file.
std::string describe(Rgb c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

}  // namespace

// Exits with 2 for a wrong argument count, 1 for unreadable input, an empty list or a failed
// check, and 0 when every check passed.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: check_pixels PICTURE.png CHECKS.txt\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (loaded == nullptr) {
        std::fprintf(stderr, "check_pixels: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    // The conversion makes a separate surface, so the loaded one is released here whether or not
    // the conversion worked.
    SDL_FreeSurface(loaded);
    if (rgb == nullptr) {
        std::fprintf(stderr, "check_pixels: cannot convert %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    Picture picture(rgb);
    std::ifstream checks(argv[2]);
    if (!checks) {
        std::fprintf(stderr, "check_pixels: cannot read %s\n", argv[2]);
        return 1;
    }

    int failures = 0, count = 0, line_number = 0;
    std::string line;
    while (std::getline(checks, line)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the file.
        ++line_number;
        std::istringstream in(line);
        std::string kind;
        // Extraction skips leading spaces, so an indented '#' is a comment too.
        if (!(in >> kind) || kind[0] == '#') continue;
        // Runs at most once per check, which keeps `failures` no greater than `count`. It prints
        // the whole line, and so any note on it.
        auto fail = [&](const std::string& why) {
            std::fprintf(stderr, "%s:%d: %s\n    %s\n", argv[2], line_number, why.c_str(),
                         line.c_str());
            ++failures;
        };
        // Malformed and unknown checks count as well, and then fail.
        ++count;
        std::string colour_text;
        Rgb want;
        int tolerance = 0;
        if (kind == "size") {
            int w = 0, h = 0;
            if (!(in >> w >> h)) {
                fail("bad line");
            } else if (w != picture.width() || h != picture.height()) {
                fail("the picture is " + std::to_string(picture.width()) + "x" +
                     std::to_string(picture.height()));
            }
        } else if (kind == "at" || kind == "not") {
            int x = 0, y = 0;
            if (!(in >> x >> y >> colour_text >> tolerance) || !parse_colour(colour_text, want)) {
                fail("bad line");
            } else if (!picture.inside(x, y)) {
                // A failure for "not" as well: a pixel that doesn't exist doesn't satisfy it.
                fail("outside the picture");
            } else {
                const Rgb got = picture.at(x, y);
                const bool same = close(got, want, tolerance);
                if (kind == "at" && !same) fail("found " + describe(got));
                if (kind == "not" && same)
                    fail("found " + describe(got) + ", which it should not be");
            }
        } else if (kind == "some") {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            if (!(in >> x0 >> y0 >> x1 >> y1 >> colour_text >> tolerance) ||
                !parse_colour(colour_text, want)) {
                fail("bad line");
            } else if (!picture.inside(x0, y0) || !picture.inside(x1, y1) || x1 < x0 || y1 < y0) {
                // Both corners belong to the box, so equal corners mean one pixel. With both
                // inside and in order, every pixel between them is inside too.
                fail("box outside the picture");
            } else {
                bool found = false;
                for (int y = y0; y <= y1 && !found; ++y)
                    for (int x = x0; x <= x1 && !found; ++x)
                        found = close(picture.at(x, y), want, tolerance);
                if (!found) fail("no such pixel in the box");
            }
        } else {
            fail("unknown check \"" + kind + "\"");
        }
    }
    // Without this, a list of nothing but comments would pass with 0 of 0.
    if (count == 0) {
        std::fprintf(stderr, "check_pixels: %s holds no checks\n", argv[2]);
        return 1;
    }
    std::printf("check_pixels: %d of %d checks passed\n", count - failures, count);
    return failures == 0 ? 0 : 1;
}
