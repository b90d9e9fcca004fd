/*
 * Checks writing, reading and setting aside files in a real folder that each test makes for itself
 * and removes afterwards. A write must replace the whole content, create the folders it needs and
 * leave no helper file beside the target, whether it lands or fails. The calls report success or
 * failure and put the reason, with the path, into an error string. The listener is set through a
 * free function and outlives a test, so the test that sets it also takes it away.
 */
#include "engine/storage/atomic_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class AtomicFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "atomic_file_test.XXXXXX").string();
        // mkdtemp replaces the X characters inside the string itself, so pattern holds the real
        // folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::vector<std::string> names_in(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
    fs::path dir_;
};

TEST_F(AtomicFile, WritesIntoNewFolderThenReplacesWithoutLeftovers) {
    const fs::path file = dir_ / "data" / "saves" / "Player.dat";
    std::string error;
    // The length is given because a plain literal would stop at the zero byte: 18 + 1 + 16 = 35.
    const std::string first("long first content\0with a zero byte", 35);
    ASSERT_TRUE(engine::write_file_atomically(file, first, &error)) << error;
    EXPECT_EQ(engine::read_file(file, &error), first) << error;

    // Shrinks the file from 35 bytes to 5 and then to 0, so a tail left from older content would
    // show.
    for (const std::string& next : {std::string("short"), std::string()}) {
        ASSERT_TRUE(engine::write_file_atomically(file, next, &error)) << error;
        EXPECT_EQ(engine::read_file(file, &error), next) << error;
    }
    EXPECT_EQ(names_in(file.parent_path()), std::vector<std::string>{"Player.dat"});
}

int writes_heard = 0;

// The browser build copies its data folder to lasting storage whenever a save lands.
TEST_F(AtomicFile, TellsTheListenerOfEveryLandedChangeOnly) {
    writes_heard = 0;
    engine::set_file_written_listener([] { ++writes_heard; });
    std::string error;
    ASSERT_TRUE(engine::write_file_atomically(dir_ / "Player.dat", "one", &error)) << error;
    EXPECT_EQ(writes_heard, 1);
    ASSERT_TRUE(engine::keep_aside(dir_ / "Player.dat", ".broken", &error)) << error;
    EXPECT_EQ(writes_heard, 2);
    std::ofstream(dir_ / "blocker") << "x";
    EXPECT_FALSE(engine::write_file_atomically(dir_ / "blocker" / "Player.dat", "two", &error));
    EXPECT_FALSE(engine::keep_aside(dir_ / "absent", ".broken", &error));
    // The two failures leave the count at 2: the listener hears of changes that landed, not of
    // attempts.
    EXPECT_EQ(writes_heard, 2);
    engine::set_file_written_listener(nullptr);
    ASSERT_TRUE(engine::write_file_atomically(dir_ / "Player.dat", "three", &error)) << error;
    EXPECT_EQ(writes_heard, 2);
}

TEST_F(AtomicFile, ReportsFailuresNamingThePath) {
    // A plain file where a folder should be: fails even for a user who may write anywhere.
    std::ofstream(dir_ / "blocker") << "x";
    const fs::path under_file = dir_ / "blocker" / "Player.dat";
    std::string error;
    EXPECT_FALSE(engine::write_file_atomically(under_file, "abc", &error));
    EXPECT_NE(error.find(under_file.string()), std::string::npos) << error;

    // The target is a folder: the rename fails and the fresh file must not stay behind.
    fs::create_directory(dir_ / "taken");
    fs::create_directory(dir_ / "taken" / "Player.dat");
    error.clear();
    EXPECT_FALSE(engine::write_file_atomically(dir_ / "taken" / "Player.dat", "abc", &error));
    EXPECT_NE(error.find("Player.dat"), std::string::npos) << error;
    EXPECT_EQ(names_in(dir_ / "taken"), std::vector<std::string>{"Player.dat"});

    error.clear();
    EXPECT_FALSE(engine::read_file(dir_ / "missing.dat", &error));
    EXPECT_NE(error.find("missing.dat"), std::string::npos) << error;

    // The last argument is the largest size accepted: 100 bytes fail under 99 and pass under 100,
    // so the limit itself is allowed.
    ASSERT_TRUE(engine::write_file_atomically(dir_ / "big.dat", std::string(100, 'x'), &error));
    EXPECT_FALSE(engine::read_file(dir_ / "big.dat", &error, 99));
    EXPECT_TRUE(engine::read_file(dir_ / "big.dat", &error, 100));
    EXPECT_FALSE(engine::read_file(dir_ / "taken", &error));
}

}  // namespace
