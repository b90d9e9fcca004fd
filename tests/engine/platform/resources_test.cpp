// Sprite folders loaded as one list: the order is the file names', byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Harness;

TEST(Resources, SpritesOfAFolderComeInByteOrderOfTheirFileNames) {
    fs::path content = Harness::scratch_content_dir();
    auto svg = [&](const std::string& rel) {
        fs::create_directories((content / rel).parent_path());
        std::ofstream(content / rel)
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20"/>)";
    };
    // Created out of order, so the directory's own order cannot pass for sorting.
    for (const char* name : {"b.svg", "a10.svg", "Z.svg", "a2.svg", "a 1.svg", "a02.svg"})
        svg("art/list/" + std::string(name));
    svg("art/list/deeper/x.svg");
    std::ofstream(content / "art/list/notes.txt") << "not a sprite";
    {
        Harness h(1, content);
        std::vector<std::string> names;
        for (const engine::Sprite* s : h->assets().sprites_in_folder("art/list"))
            names.push_back(s->name);
        // Upper case before lower case, "a10" before "a2": zero-pad numbered files.
        EXPECT_EQ(names, (std::vector<std::string>{"Z", "a 1", "a02", "a10", "a2", "b"}));
        auto again = h->assets().sprites_in_folder("art/list");
        ASSERT_EQ(again.size(), 6u);
        EXPECT_EQ(again[0], h->assets().sprite("art/list/Z.svg"));  // the cached sprites themselves
        EXPECT_FLOAT_EQ(again[0]->size.x, 0.5f);

        EXPECT_TRUE(h->assets().sprites_in_folder("art/nothing_here").empty());
        EXPECT_TRUE(h.logged("art/nothing_here"));
    }
    std::error_code ec;
    fs::remove_all(content, ec);
}

TEST(Resources, RealArtFolderListsEverySvgInOrder) {
    Harness h;
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(h->assets().root() / "art/ui"))
        if (e.path().extension() == ".svg") files.push_back(e.path().stem().string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    std::vector<std::string> names;
    for (const engine::Sprite* s : h->assets().sprites_in_folder("art/ui"))
        names.push_back(s->name);
    EXPECT_EQ(names, files);
}

}  // namespace
