// The data folder: one running game holds it; the files a crash left mid-save are removed
// when it is taken, and only then.
#include "engine/storage/data_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DataFolder, TakingItRemovesOnlyUnfinishedSavesAndOnlyWhenItIsFree) {
    const fs::path dir = testing_support::Harness::scratch_content_dir() / "data";
    fs::create_directories(dir);
    const std::vector<std::string> leftovers = {".settings.json.tmp4242-1-0",
                                                ".Player.dat.tmp77-12-3"};
    // Near misses that are not ours to remove.
    const std::vector<std::string> kept = {".settings.json.tmp", ".Player.dat.tmp1-2",
                                           "notes.tmp1-2-3",     ".a.tmp1-2-3x",
                                           "Player.dat",         "settings.json.damaged"};
    for (const auto& n : leftovers) std::ofstream(dir / n) << "half";
    for (const auto& n : kept) std::ofstream(dir / n) << "keep";

    engine::Log log;
    log.set_echo(false);
    {
        engine::DataFolder first(dir, log);
        EXPECT_TRUE(first.writable());
        std::vector<std::string> expected = kept;
        expected.push_back(".lock");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names_in(dir), expected);
        EXPECT_TRUE(log.contains("removed 2 unfinished save file(s)"));

        // A second game meanwhile: told, not writable, and another's fresh file is left be.
        std::ofstream(dir / leftovers[0]) << "being written by the first game";
        log.clear();
        engine::DataFolder second(dir, log);
        EXPECT_FALSE(second.writable());
        EXPECT_TRUE(log.contains("in use by another running copy of the game"));
        EXPECT_TRUE(fs::exists(dir / leftovers[0]));
    }
    // The first game has ended: the folder is free again.
    engine::DataFolder third(dir, log);
    EXPECT_TRUE(third.writable());
    EXPECT_FALSE(fs::exists(dir / leftovers[0]));
    fs::remove_all(dir.parent_path());
}

TEST(DataFolder, AFolderThatCannotBeMadeIsNotWritable) {
    const fs::path dir = testing_support::Harness::scratch_content_dir();
    std::ofstream(dir / "blocker") << "a file where the folder should be";
    engine::Log log;
    log.set_echo(false);
    engine::DataFolder folder(dir / "blocker" / "data", log);
    EXPECT_FALSE(folder.writable());
    EXPECT_TRUE(log.contains("cannot create the data folder"));
    fs::remove_all(dir);
}

}  // namespace
