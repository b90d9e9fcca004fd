// minimart: the game program.
#include <cstdio>

#include "app/game_loop.h"

int main(int argc, char** argv) {
    ProgramOptions options;
    if (auto error = parse_options(argc, argv, options)) {
        std::fprintf(stderr, "minimart: %s\n", error->c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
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
}
