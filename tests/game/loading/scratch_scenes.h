#pragma once
// A small build list of empty scenes to load from, plus the real loader screen template and
// its art copied beside them, so loaders can be driven without the game's own scenes.
#include <string>

#include "tests/support/scratch_content.h"

namespace loading_test {

// Build list: 0 "start", 1 "a", 2 "b", 3 "not_built" (listed, no file).
class ScratchScenes {
  public:
    static constexpr int index_a = 1;
    static constexpr int index_b = 2;
    static constexpr int index_not_built = 3;

    ScratchScenes() {
        content_.write("scenes/build_list.json", R"({"scenes": ["start", "a", "b", "not_built"]})");
        for (const char* name : {"start", "a", "b"})
            write_scene(name, std::string(R"({"objects": [{"name": "in_)") + name + R"("}]})");
        for (const char* file :
             {"templates/loader_screen.json", "art/loader/loader_bg.svg", "art/loader/bar_back.svg",
              "art/loader/bar_fill.svg", "audio/loader/loading.ogg"})
            content_.copy_real(file);
        content_.make_harness();
        h()->scenes().load_build_list();
        h()->scenes().load_now("start");
    }

    testing_support::Harness& h() { return content_.harness(); }
    std::string scene() { return h()->scenes().active_scene_name(); }
    void write_scene(const std::string& name, const std::string& json) {
        content_.write("scenes/" + name + ".json", json);
    }

  private:
    testing_support::ScratchContent content_;
};

}  // namespace loading_test
