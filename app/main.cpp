// minimart: the game program.
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/game_loop.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "engine/storage/atomic_file.h"

namespace {
// The browser calls the frame from its animation callback; main returns at once and the loop
// lives on here.
GameLoop* browser_loop = nullptr;

void browser_frame() {
    static bool first = true;
    if (!browser_loop->frame()) {
        emscripten_cancel_main_loop();
        browser_loop->finish();
        return;
    }
    if (first) {
        first = false;
        EM_ASM(if (Module.onFirstFrame) Module.onFirstFrame(););
    }
}

// The data folder is an in-memory copy of the browser's storage (see the page's script):
// every save is copied back at once, so closing the tab loses nothing.
void copy_data_folder_to_browser_storage() {
    EM_ASM(if (Module.syncDataFolder) Module.syncDataFolder(););
}
}  // namespace

// Read-only questions the page's script may ask, for the browser test and for a look from the
// developer console: the active scene, and where a tap on an object would land.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* minimart_scene_name() {
    return browser_loop ? browser_loop->world().scenes().active_scene_name().c_str() : "";
}
// Whether an upright screen holds the game under its turn picture.
EMSCRIPTEN_KEEPALIVE int minimart_held() {
    return browser_loop && browser_loop->world().held() ? 1 : 0;
}
// Whether music sounds now (it follows the first frame, so on the title not at once).
EMSCRIPTEN_KEEPALIVE int minimart_music_sounding() {
    return browser_loop && browser_loop->sdl() && browser_loop->sdl()->music_sounding() ? 1 : 0;
}
// Screen pixels from the bottom left, or null when no active object has that name.
EMSCRIPTEN_KEEPALIVE const float* minimart_object_point(const char* name) {
    static float point[2];
    if (!browser_loop || !name) return nullptr;
    auto at = screen_point_of(browser_loop->world(), name);
    if (!at) return nullptr;
    point[0] = at->x;
    point[1] = at->y;
    return point;
}
}
#endif

namespace {
// Large blocks (a texture's pixels, a decoded sound) get mappings of their own, given back to
// the system when freed. glibc otherwise raises that threshold each time such a block is
// freed, after which textures of up to 32 MB come from the heap, which never shrinks past a
// block still in use: two trips on screen then held 20 MB more, for nothing. Fixing it also
// fixes when the heap's free top is given back: at 4 MB, not at the 128 KB default, which the
// GL driver's per-frame blocks cross some 50 times a frame.
void give_large_blocks_back_when_freed() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}
}  // namespace

int main(int argc, char** argv) {
    give_large_blocks_back_when_freed();
    ProgramOptions options;
    if (auto error = parse_options(argc, argv, options)) {
        std::fprintf(stderr, "minimart: %s\n", error->c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    engine::set_file_written_listener(copy_data_folder_to_browser_storage);
    browser_loop = new GameLoop;
    std::string error;
    if (!browser_loop->start(options, error)) {
        std::fprintf(stderr, "minimart: %s\n", error.c_str());
        return 1;
    }
    // The departments' scenes and sounds arrive after the first frame (see the page): a door
    // tapped before then keeps its loader up until they are in.
    // The music, too, follows the first frame: it starts once its file is there.
    const auto arriving = [] {
        return EM_ASM_INT({ return Module.moreContent == 'arrived' ? 0 : 1; }) != 0;
    };
    browser_loop->world().scenes().set_content_arriving(arriving);
    browser_loop->world().assets().set_content_arriving(arriving);
    emscripten_set_main_loop(browser_frame, 0, 0);
    return 0;
#else
    if (!options.headless) {
        if (auto no_display = engine::SdlBackend::check_display()) {
            std::fprintf(stderr, "minimart: %s\n", no_display->c_str());
            return 1;
        }
    }
    GameLoop loop;
    std::string error;
    if (!loop.start(options, error)) {
        std::fprintf(stderr, "minimart: %s\n", error.c_str());
        return 1;
    }
    while (loop.frame()) {
    }
    loop.finish();
    return loop.exit_code();
#endif
}
