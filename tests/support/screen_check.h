#pragma once
// The screens the game is checked on, and a check of a running scene's layout on the current
// screen: every touch target (an interactable button, a collider with a tap) and every list
// board inside the view, reachable by a finger at its centre, none under a list board, none
// smaller than the smallest target a child's finger finds.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace testing_support {

struct Screen {
    const char* name;       // its shape, as a person says it
    const char* test_name;  // the same, as a test's name may spell it
    engine::Vec2 size;      // pixels
};

inline constexpr Screen landscape_screens[] = {
    {"4:3", "tablet_4_3", {1024, 768}},  {"16:10", "laptop_16_10", {1280, 800}},
    {"16:9", "wide_16_9", {1280, 720}},  {"19.5:9", "phone_19_5_9", {1560, 720}},
    {"21:9", "phone_21_9", {1680, 720}},
};
inline constexpr Screen upright_screens[] = {
    {"3:4 upright", "tablet_upright", {768, 1024}},
    {"9:19.5 upright", "phone_upright", {540, 1170}},
};

// A target no smaller than this share of the screen's shorter side.
inline constexpr float smallest_target_share = 0.07f;

struct LayoutFault {
    std::string what;
};
struct LayoutReport {
    int targets = 0;
    int boards = 0;
    std::vector<LayoutFault> faults;
};

struct LayoutRules {
    // The world runs on beyond the view (the store floor, walked along): a world target cut
    // at the view's edge is reached by walking on, and the backdrop is one tile of many.
    bool world_scrolls = false;
    // The scene's camera is meant to leave bars (the screen check scene).
    bool bars_wanted = false;
    // Targets that take no tap of their own: a piece the child drags and the place it is
    // dropped on (a vegetable, its basket). Each is checked as a tapped collider is.
    std::vector<const engine::Object*> dragged_and_dropped;
};

// The rules for a scene of the build list, by its name.
LayoutRules rules_for_scene(const std::string& scene);

// Checks the world's active scene as it stands on the backend's screen.
LayoutReport check_layout(engine::World& world, const LayoutRules& rules = {});

}  // namespace testing_support
