/*
 * Fills a ProgramOptions from the command line in one pass from left to right, then checks the
 * combinations that a single word cannot decide. The first problem ends the parse and comes back
 * as one line of text, which main prints before it exits with 2. Fields are written as their words
 * are read, so after an error the struct holds a partial result and should not be used. When an
 * option is repeated the later one wins, and --help is only a flag here: a bad word beside it
 * still gives the error.
 */
#include "app/options.h"

#include <charconv>
#include <cstring>

namespace {
// Accepts the text only if from_chars uses it up to the last character, so "12x", " 12", "+12" and
// "" are refused. A number too large for T is refused as well. After "12x" the 12 is already in
// `out`, so callers must look at the result first.
template <class T>
bool parse_number(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto r = std::from_chars(text, end, out);
    return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

// Returns a string literal, so the caller frees nothing. The text is not built from the chain in
// parse_options: a new option has to be added in both places.
const char* usage_text() {
    return "usage: minimart [options]\n"
           "  --scene NAME        start in this scene of the build list (default: the intro)\n"
           "  --seed N            seed the random source (a repeatable run)\n"
           "  --data-dir DIR      keep stored settings and saves in DIR (default: the user's data "
           "folder)\n"
           "  --content DIR       read scenes, art and sounds from DIR\n"
           "  --window WxH        window size (default 1280x720); headless, the screen size that\n"
           "                      taps and scripts are read against\n"
           "  --fullscreen        fill the screen\n"
           "  --software          use SDL's software renderer\n"
           "  --headless          no window and no sound\n"
           "  --frames N          stop after N frames\n"
           "  --screenshot FILE   with --frames: save the last frame as a PNG, then exit\n"
           "  --stats             print a summary of frame times when the program ends\n"
           "  --stats=frames      the summary, then every frame's end time and the scene changes\n"
           "  --debug-log         also log the behaviours' notes for their developer\n"
           "  --script FILE       play scripted taps and drags; frames then advance by a fixed\n"
           "                      1/60 s, so a run repeats exactly\n"
           "  --autoplay          the game plays itself by touch; a real touch or key takes\n"
           "                      over; with --headless it runs flat out and reports each trip\n"
           "  --trips K           with --autoplay: play K trips (default 1; 0: no end)\n"
           "  --child N           play as child N (1 to 4), making that child if needed\n"
           "  --children K        with --autoplay: play as children 1 to K (1 to 4), one\n"
           "                      picked per trip, never the same twice in a row\n"
           "  --help              show this text\n"
           "\n"
           "A script has one command per line; '#' starts a comment. Frames count from 0,\n"
           "screen points are pixels from the bottom left:\n"
           "  FRAME tap X Y                a tap at a screen point\n"
           "  FRAME tap-object NAME        a tap on the active object NAME (spaces allowed)\n"
           "  FRAME drag X1 Y1 X2 Y2 N     a drag from one point to the other over N frames\n"
           "for example \"120 tap 512 300\" or \"300 drag 800 300 200 300 20\".\n";
}

std::optional<std::string> parse_options(int argc, char** argv, ProgramOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The next word, unless it is missing or another option: "--screenshot --headless"
        // means a forgotten file name, not a file called "--headless".
        const char* refused_value = nullptr;
        // Moves `i` onto the value it returns, so the loop's own ++i then steps past it; call it
        // once per option. Only a leading "--" is refused: "--trips -1" hands over "-1", which the
        // range check then turns down.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) return nullptr;
            if (std::strncmp(argv[i + 1], "--", 2) == 0) {
                refused_value = argv[i + 1];
                return nullptr;
            }
            return argv[++i];
        };
        // Must run after value(), which sets refused_value. "--screenshot --headless" gives
        // "--screenshot needs a file name, not the option --headless".
        auto needs = [&](const char* what) {
            std::string line = a + " needs " + what;
            if (refused_value) line += ", not the option " + std::string(refused_value);
            return line;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--scene") {
            const char* v = value();
            // The second test refuses an empty word, as in --scene "", because an empty scene
            // stands for the default one.
            if (!v || !*v) return needs("a scene name");
            o.scene = v;
        } else if (a == "--seed") {
            const char* v = value();
            // The unsigned 32-bit type sets the range: "-1" and "4294967296" are both refused.
            std::uint32_t s = 0;
            if (!v || !parse_number(v, s)) return needs("a whole number");
            o.seed = s;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v || !*v) return needs("a folder");
            o.data_dir = v;
        } else if (a == "--content") {
            const char* v = value();
            if (!v || !*v) return needs("a folder");
            o.content_dir = v;
        } else if (a == "--window") {
            const char* v = value();
            if (!v) return needs("a size like 1024x768");
            std::string s = v;
            // Splits at the first 'x': "1024x768" gives 1024 and 768, while "1024x768x2" leaves
            // "768x2", which parse_number refuses. Each side must lie between 64 and 16384, both
            // included.
            auto x = s.find('x');
            if (x == std::string::npos || !parse_number(s.substr(0, x).c_str(), o.width) ||
                !parse_number(s.substr(x + 1).c_str(), o.height) || o.width < 64 || o.height < 64 ||
                o.width > 16384 || o.height > 16384)
                return needs("a size like 1024x768");
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--software") {
            o.software_renderer = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            const char* v = value();
            // At least 1, so a negative count after the loop can only be the default, meaning that
            // --frames was not given.
            if (!v || !parse_number(v, o.frames) || o.frames < 1) return needs("a positive number");
        } else if (a == "--screenshot") {
            const char* v = value();
            if (!v || !*v) return needs("a file name");
            o.screenshot = v;
        } else if (a == "--script") {
            const char* v = value();
            if (!v || !*v) return needs("a file name");
            o.script = v;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--trips") {
            const char* v = value();
            if (!v || !parse_number(v, o.trips) || o.trips < 0) return needs("a number, 0 or more");
        } else if (a == "--child" || a == "--children") {
            const char* v = value();
            int n = 0;
            // Read into a local first, so the chosen field holds either 1 to 4 or its default 0,
            // which means not given.
            if (!v || !parse_number(v, n) || n < 1 || n > 4) return needs("a number from 1 to 4");
            (a == "--child" ? o.child : o.children) = n;
        } else if (a == "--stats") {
            o.stats = ProgramOptions::Stats::summary;
        } else if (a == "--stats=frames") {
            // The mode is part of the word itself, so it is compared whole and takes no following
            // value.
            o.stats = ProgramOptions::Stats::frames;
        } else if (a == "--debug-log") {
            o.debug_log = true;
        } else {
            return "unknown option " + a + " (see --help)";
        }
    }
    // These checks wait until all words are read, so the order of the options does not matter:
    // "--screenshot a.png --frames 10" is as good as the reverse.
    if (!o.screenshot.empty() && o.frames < 0) return "--screenshot needs --frames N";
    if (!o.screenshot.empty() && o.headless)
        return "--screenshot needs a window (leave out --headless)";
    if (o.autoplay && !o.script.empty()) return "--autoplay and --script both want the finger";
    // --children refuses 0, so a value above 0 means that it was given.
    if (o.children > 0 && !o.autoplay) return "--children needs --autoplay";
    return std::nullopt;
}
