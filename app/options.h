#pragma once
// The command line of the game program.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct ProgramOptions {
    std::string scene;  // empty: the first scene of the build list (the intro)
    std::optional<std::uint32_t> seed;
    std::filesystem::path data_dir;
    std::filesystem::path content_dir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool headless = false;
    bool software_renderer = false;
    long frames = -1;  // stop after this many frames; -1: run until closed
    std::filesystem::path screenshot;
    enum class Stats { off, summary, frames };
    Stats stats = Stats::off;      // print frame-time figures at exit; frames: every frame too
    bool debug_log = false;        // also log the behaviours' notes for their developer
    std::filesystem::path script;  // scripted touches; frames then advance by a fixed 1/60 s
    bool autoplay = false;         // the game plays itself by touch (a demo, a bot)
    long trips = 1;                // with autoplay: trips to play; 0 plays on until stopped
    int child = 0;                 // 1 to 4: start as that child, made if needed; 0: the last
    int children = 0;              // with autoplay: play as children 1 to this, one per trip
    bool help = false;
};

// Parses argv; returns an error line for bad input.
std::optional<std::string> parse_options(int argc, char** argv, ProgramOptions& out);
const char* usage_text();
