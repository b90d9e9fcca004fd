// Scripted taps: every line is read or refused by number, and numbers stay in bounds.
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/world.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// The tests write into one scratch folder per test. TearDown removes it with whatever was put
// there, the named pipe of the last test included.
class ScriptFile : public ::testing::Test {
  protected:
    void SetUp() override { dir_ = testing_support::Harness::scratch_content_dir(); }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream is a temporary, so it is flushed and closed at the end of its statement and the
    // text is on disk before the path is handed out. Each call overwrites the same taps.txt, so a
    // test has one script at a time.
    fs::path write(const std::string& text) {
        fs::path f = dir_ / "taps.txt";
        std::ofstream(f) << text;
        return f;
    }
    fs::path dir_;
};

TEST_F(ScriptFile, AGoodScriptFeedsItsTouchesOnTheirFrames) {
    std::string error;
    auto script = InputScript::load(write("# a comment\n\n"
                                          "2 tap 100 50   # after a command\n"
                                          "5 drag 0 0 30 0 3\r\n"),
                                    error);
    ASSERT_TRUE(script) << error;
    testing_support::Harness h;
    std::vector<engine::RawInputEvent::Kind> kinds;
    // feed comes before step, so that a frame's touches are among the events the step takes in.
    // Twelve frames cover the tap on frame 2 and the whole drag from frame 5.
    for (long frame = 0; frame < 12; ++frame) {
        script->feed(h.world(), frame);
        h.step();
        for (const auto& e : h->input().frame_events()) kinds.push_back(e.kind);
    }
    using K = engine::RawInputEvent::Kind;
    // The tap gives a press and a release. The drag's last number, 3, is its count of moving
    // frames, so it gives a press, three moves and a release.
    const std::vector<K> expected = {K::touch_down, K::touch_up,   K::touch_down, K::touch_move,
                                     K::touch_move, K::touch_move, K::touch_up};
    EXPECT_EQ(kinds, expected);
}

TEST_F(ScriptFile, ALineThatCannotBeReadIsRefusedByNumber) {
    // The two huge frame numbers differ: twenty nines do not fit in 64 bits, while
    // 9223372036854775807 is the largest signed 64-bit value and is refused all the same. 1e39 is
    // a valid number but beyond a float's range, which ends near 3.4e38.
    const struct {
        const char* line;
        const char* why;
    } rows[] = {
        {"abc tap 1 2", "the frame \"abc\" is not a whole number"},
        {"-1 tap 1 2", "the frame \"-1\""},
        {"99999999999999999999 tap 1 2", "the frame \"99999999999999999999\""},
        {"9223372036854775807 tap 1 2", "is not a whole number from 0 to"},
        {"10", "no command after the frame"},
        {"10 tapp 1 2", "unknown command \"tapp\""},
        {"10 tap 1", "tap takes 2 numbers, not 1"},
        {"10 tap 1 2 3", "tap takes 2 numbers, not 3"},
        {"10 tap x 2", "\"x\" is not a screen position"},
        {"10 tap nan 2", "\"nan\" is not a screen position"},
        {"10 tap 1e39 2", "\"1e39\" is not a screen position"},
        {"10 drag 0 0 1 1 0", "the drag's frames \"0\""},
        {"10 drag 0 0 1 1 9223372036854775807", "the drag's frames"},
        {"10 drag 0 0 1 1 2.5", "the drag's frames \"2.5\""},
        {"10 tap-object   ", "no object name"},
    };
    for (const auto& row : rows) {
        std::string error;
        // The bad line is the third, after a good tap and a comment, so the expected number 3
        // shows that comment lines are counted too.
        EXPECT_FALSE(InputScript::load(write(std::string("1 tap 5 5\n# fine\n") + row.line), error))
            << row.line;
        EXPECT_NE(error.find("taps.txt:3: "), std::string::npos) << error;
        EXPECT_NE(error.find(row.why), std::string::npos) << error;
        EXPECT_NE(error.find(row.line), std::string::npos) << "the line is quoted: " << error;
    }
}

TEST_F(ScriptFile, AScriptThatIsNoFileIsRefusedWithoutWaiting) {
    std::string error;
    EXPECT_FALSE(InputScript::load(dir_ / "none.txt", error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    const fs::path pipe = dir_ / "pipe.txt";
    // Opening a pipe for reading blocks until someone writes to it, and nobody does here. The
    // loader has to look at the file's type first, or this test would hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(InputScript::load(pipe, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
