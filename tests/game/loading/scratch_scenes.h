#pragma once
// A small build list of empty scenes to load from, plus the real loader screen template and
// its art copied beside them, so loaders can be driven without the game's own scenes.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace loading_test {

namespace fs = std::filesystem;

// Build list: 0 "start", 1 "a", 2 "b", 3 "not_built" (listed, no file).
class ScratchScenes {
public:
    static constexpr int index_a = 1;
    static constexpr int index_b = 2;
    static constexpr int index_not_built = 3;

    ScratchScenes() : content_(testing_support::Harness::scratch_content_dir()) {
        write("scenes/build_list.json", R"({"scenes": ["start", "a", "b", "not_built"]})");
        for (const char* name : {"start", "a", "b"})
            write(std::string("scenes/") + name + ".json",
                  std::string(R"({"objects": [{"name": "in_)") + name + R"("}]})");
        const fs::path real = MINIMART_CONTENT_DIR;
        for (const char* file : {"templates/loader_screen.json", "art/loader/loader_bg.svg",
                                 "art/loader/bar_back.svg", "art/loader/bar_fill.svg",
                                 "audio/loader/loading.ogg"}) {
            fs::create_directories((content_ / file).parent_path());
            fs::copy_file(real / file, content_ / file, fs::copy_options::overwrite_existing);
        }
        harness_ = std::make_unique<testing_support::Harness>(1, content_);
        h()->scenes().load_build_list();
        h()->scenes().load_now("start");
    }
    ~ScratchScenes() {
        harness_.reset();
        std::error_code ec;
        fs::remove_all(content_, ec);
    }
    ScratchScenes(const ScratchScenes&) = delete;
    ScratchScenes& operator=(const ScratchScenes&) = delete;

    testing_support::Harness& h() { return *harness_; }
    std::string scene() { return h()->scenes().active_scene_name(); }
    void write_scene(const std::string& name, const std::string& json) {
        write("scenes/" + name + ".json", json);
    }

private:
    void write(const std::string& path, const std::string& text) {
        fs::create_directories((content_ / path).parent_path());
        std::ofstream(content_ / path) << text;
    }
    fs::path content_;
    std::unique_ptr<testing_support::Harness> harness_;
};

}  // namespace loading_test
