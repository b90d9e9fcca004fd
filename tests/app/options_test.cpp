// The game program's command line: values, refusals, and the help text.
#include "app/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_loop.h"

namespace {

// Runs parse_options on a command line given as words. The program name goes in first because the
// options start at the second word, as in main's argv. Returns nullopt when the line is accepted,
// else the text of the refusal; the values read land in `out`.
std::optional<std::string> parse(std::vector<std::string> words, ProgramOptions& out) {
    words.insert(words.begin(), "minimart");
    std::vector<char*> argv;
    // The list is taken by value, so the pointers lead into this function's own writable strings.
    // The program name must be inserted before this loop, since a later insert could move the
    // strings and leave the pointers dangling.
    for (auto& w : words) argv.push_back(w.data());
    return parse_options(static_cast<int>(argv.size()), argv.data(), out);
}

TEST(ProgramOptionsLine, ValuesAreTakenAndAnOptionIsNeverAValue) {
    ProgramOptions o;
    ASSERT_EQ(parse({"--scene", "Cart_Selection+MainLevel", "--seed", "3", "--frames", "60",
                     "--screenshot", "shot.png", "--data-dir", "saves"},
                    o),
              std::nullopt);
    EXPECT_EQ(o.scene, "Cart_Selection+MainLevel");
    EXPECT_EQ(o.seed, 3u);
    EXPECT_EQ(o.frames, 60);
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.data_dir, "saves");
    EXPECT_FALSE(o.autoplay);
    EXPECT_EQ(o.trips, 1);
    // 0 is the lowest count of trips that is taken; the refusals below include -1.
    ProgramOptions endless;
    ASSERT_EQ(parse({"--autoplay", "--trips", "0"}, endless), std::nullopt);
    EXPECT_TRUE(endless.autoplay);
    EXPECT_EQ(endless.trips, 0);
    ProgramOptions siblings;
    ASSERT_EQ(parse({"--child", "3", "--autoplay", "--children", "4"}, siblings), std::nullopt);
    EXPECT_EQ(siblings.child, 3);
    EXPECT_EQ(siblings.children, 4);

    const struct {
        std::vector<std::string> words;
        const char* error;
    } refused[] = {
        {{"--frames", "10", "--screenshot", "--headless"},
         "--screenshot needs a file name, not the option --headless"},
        {{"--script", "--frames", "10"}, "--script needs a file name, not the option --frames"},
        {{"--scene", "--help"}, "--scene needs a scene name, not the option --help"},
        {{"--data-dir", "--seed", "1"}, "--data-dir needs a folder, not the option --seed"},
        {{"--seed"}, "--seed needs a whole number"},
        {{"--frames", "-3"}, "--frames needs a positive number"},
        {{"--trips", "-1"}, "--trips needs a number, 0 or more"},
        {{"--autoplay", "--script", "taps.txt"}, "--autoplay and --script both want the finger"},
        {{"--window", "big"}, "--window needs a size like 1024x768"},
        {{"--colour"}, "unknown option --colour"},
        {{"--child", "5"}, "--child needs a number from 1 to 4"},
        {{"--child", "0"}, "--child needs a number from 1 to 4"},
        {{"--children", "2"}, "--children needs --autoplay"},
    };
    // Each row starts from fresh options, so a value left by one refused line cannot show up in
    // the next.
    for (const auto& row : refused) {
        ProgramOptions fresh;
        const auto error = parse(row.words, fresh);
        ASSERT_TRUE(error.has_value()) << row.error;
        // rfind from position 0 finds the text only at the very start, so the row gives the
        // beginning of the message and the rest is free to say more.
        EXPECT_EQ(error->rfind(row.error, 0), 0u) << *error;
        // This bears on the row where --headless follows --screenshot: the option word must not
        // have been kept as a file name.
        EXPECT_TRUE(fresh.screenshot.empty()) << *error;
    }
}

TEST(ProgramOptionsLine, StatsComeAsASummaryOrFrameByFrame) {
    const struct {
        std::vector<std::string> words;
        ProgramOptions::Stats stats;
        bool debug_log;
    } rows[] = {
        {{}, ProgramOptions::Stats::off, false},
        {{"--stats"}, ProgramOptions::Stats::summary, false},
        {{"--stats=frames", "--debug-log"}, ProgramOptions::Stats::frames, true},
    };
    for (const auto& row : rows) {
        ProgramOptions o;
        // parse may be handed an empty list, as in the first row: the command line is then the
        // program name alone, and the defaults must hold.
        ASSERT_EQ(parse(row.words, o), std::nullopt);
        EXPECT_EQ(o.stats, row.stats);
        EXPECT_EQ(o.debug_log, row.debug_log);
    }
}

// A script written for a 1280x720 window taps the same points headless.
TEST(ProgramOptionsLine, HeadlessTheScreenHasTheWindowsSize) {
    // The first pass names no size and expects the default of 1280x720; the second asks for
    // 640x480 and expects the headless screen to follow it.
    for (const auto& [words, size] :
         {std::pair{std::vector<std::string>{"--headless"}, engine::Vec2{1280, 720}},
          std::pair{std::vector<std::string>{"--headless", "--window", "640x480"},
                    engine::Vec2{640, 480}}}) {
        ProgramOptions o;
        ASSERT_EQ(parse(words, o), std::nullopt);
        o.scene = "0_PlayGameScene";
        // A folder under the test's temporary directory keeps the loop's saved data away from the
        // default one.
        o.data_dir = testing::TempDir() + "minimart-options-test";
        GameLoop loop;
        std::string error;
        ASSERT_TRUE(loop.start(o, error)) << error;
        EXPECT_EQ(loop.world().backend().screen_size().x, size.x);
        EXPECT_EQ(loop.world().backend().screen_size().y, size.y);
        EXPECT_FALSE(loop.world().log().debug_on()) << "debug lines are off by default";
        // Both passes use the same data folder, so the first loop is finished before the second
        // starts on it.
        loop.finish();
    }
}

TEST(ProgramOptionsLine, HelpDescribesTheScriptFormatItself) {
    const std::string help = usage_text();
    // Each part is looked for by itself, so the help may be reordered or reworded around these
    // phrases.
    for (const char* part : {"FRAME tap X Y", "FRAME tap-object NAME", "FRAME drag X1 Y1 X2 Y2 N",
                             "'#' starts a comment", "bottom left"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    EXPECT_EQ(help.find(".h"), std::string::npos) << "no pointer into the sources";
}

}  // namespace
