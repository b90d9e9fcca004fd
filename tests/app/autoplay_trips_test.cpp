// The self-playing game over two trips in one run: each trip ends in the chart with its own
// summary and the total its goods cost, and the second starts on the floor with a new list,
// an empty cart and the first trip's toy counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "game/checkout/scr_itemMove.h"
#include "game/trip/scr_level_ctrl.h"
#include "tests/app/autoplay_support.h"

namespace {

using testing_support::frames;

constexpr std::uint32_t seed = 3;
constexpr const char* floor_scene = "Cart_Selection+MainLevel";

// What the counter charges for the first `goods` slots.
int charged_for(int goods) {
    int total = 0;
    for (int n = 1; n <= std::min(goods, 12); ++n) total += scr_itemMove::price_of(n);
    return total;
}

TEST(AutoplayTrips, TwoTripsInOneRunEachWithItsListItsTotalAndItsToy) {
    autoplay_test::PlayerRun run(seed, 2);
    ASSERT_TRUE(run.at_title);
    engine::World& w = run.store.world();

    // The output is read once the run is over, so nothing below stops between capture and read.
    testing::internal::CaptureStdout();
    const bool first_trip =
        run.play_until([&] { return run.store.in_scene("Reward_Collection"); }, frames(300));
    const bool second_list =
        first_trip &&
        run.play_until([&] { return run.store.in_scene(floor_scene) && w.find("Button_R"); },
                       frames(30));
    const long long toys_after_first = run.toys_won();
    int listed = 0, finished = 0;
    std::size_t goods_at_start = 99;
    if (const scr_level_ctrl* trip = scr_level_ctrl::find(w)) {
        for (const lvlDetails& d : trip->lvl_details) {
            listed += d.active;
            finished += d.finish;
        }
        goods_at_start = trip->cart_item.size();
    }
    run.play_to_the_end(frames(300));
    const std::string out = testing::internal::GetCapturedStdout();

    ASSERT_TRUE(first_trip) << out;
    ASSERT_TRUE(second_list) << "the second trip's list never showed on the floor\n" << out;
    EXPECT_EQ(toys_after_first, 1);
    EXPECT_EQ(listed, 6) << "a new list of six";
    EXPECT_EQ(finished, 0) << "nothing of the first trip counts as done";
    EXPECT_EQ(goods_at_start, 0u) << "the cart starts empty";
    ASSERT_TRUE(run.player->done()) << "the run did not end; in " << w.scenes().active_scene_name();
    EXPECT_EQ(run.player->exit_code(), 0) << out;
    EXPECT_TRUE(run.store.in_scene(floor_scene));
    EXPECT_EQ(run.toys_won(), 2) << "one more toy in the chart per trip";

    EXPECT_NE(out.find("autoplay: trip 2, frame 0: Cart_Selection+MainLevel\n"), std::string::npos)
        << "the second trip starts on the floor\n"
        << out;
    const std::regex summary(
        "autoplay: trip ([0-9]+) done in \"Reward_Collection\": departments 6 of 6, goods "
        "([0-9]+), paid ([0-9]+), toy ([^,]+),");
    std::vector<int> trips;
    for (std::sregex_iterator m(out.begin(), out.end(), summary), end; m != end; ++m) {
        trips.push_back(std::stoi((*m)[1]));
        const int goods = std::stoi((*m)[2]);
        EXPECT_GE(goods, 6) << "at least one good a department";
        EXPECT_EQ(std::stoi((*m)[3]), charged_for(goods)) << "the till's total as paid";
        EXPECT_NE((*m)[4], "none") << "a toy won";
        EXPECT_EQ((*m)[4].str().find("Sprite"), std::string::npos)
            << "a toy's name, not its picture's";
        EXPECT_NE((*m)[4].str().rfind("toy_", 0), 0u) << "a toy's name, not its picture's";
    }
    EXPECT_EQ(trips, (std::vector<int>{1, 2})) << out;
    EXPECT_NE(out.find("autoplay: run of 2 trips: "), std::string::npos) << out;
}

// The log keeps only its newest lines; an error written after it began dropping old ones is
// still seen, and ends the run with exit status 1.
TEST(AutoplayErrors, AnErrorLineStopsTheRunOnceTheLogDropsOldLines) {
    autoplay_test::PlayerRun run(seed, 1);
    ASSERT_TRUE(run.at_title);
    engine::Log& log = run.store.world().log();
    log.set_kept_lines(2);
    for (int i = 0; i < 5; ++i) log.write("chatter");
    run.play_to_the_end(3);
    ASSERT_FALSE(run.player->done()) << "chatter is no error";
    log.write("scene: [x.json] /a: unknown field \"b\"");
    testing::internal::CaptureStdout();
    run.play_to_the_end(1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(run.player->done());
    EXPECT_EQ(run.player->exit_code(), 1);
    EXPECT_NE(out.find("autoplay: error in the log: scene: [x.json]"), std::string::npos) << out;
}

}  // namespace

namespace {

// What one trip's run printed, over a data folder prepared by `prepare` and the store
// restarted on it.
struct OneTrip {
    std::string out;
    int exit_code = -1;
};
OneTrip one_trip(const std::function<void(const std::filesystem::path&)>& prepare) {
    autoplay_test::PlayerRun run(seed, 1, [&](testing_support::StoreDriver& store) {
        prepare(store.harness().data_dir());
        store.restart();
    });
    testing::internal::CaptureStdout();
    run.play_to_the_end(frames(400));
    OneTrip result;
    result.out = testing::internal::GetCapturedStdout();
    result.exit_code = run.player->done() ? run.player->exit_code() : -2;
    return result;
}

TEST(AutoplayTrips, AWinThatIsNotSavedFailsTheRunAndTheTotalIsSummedWide) {
    namespace fs = std::filesystem;
    // The data folder cannot be used (its lock cannot be opened): the toy is won on screen
    // but never saved, and the run must say so and fail.
    const OneTrip unsaved = one_trip([](const fs::path& dir) {
        fs::remove(dir / ".lock");
        fs::create_directory(dir / ".lock");
    });
    EXPECT_EQ(unsaved.exit_code, 1) << unsaved.out;
    EXPECT_EQ(unsaved.out.find("toys won in all"), std::string::npos) << unsaved.out;
    EXPECT_NE(unsaved.out.find("autoplay: trip 1: the toy won was not saved"), std::string::npos)
        << unsaved.out;

    // Two counts at the top of the int range, on toys the chart never shows.
    const OneTrip wide = one_trip([](const fs::path& dir) {
        std::vector<std::int32_t> counts(24, 0);
        counts[0] = counts[23] = INT32_MAX;
        std::ofstream(dir / "Player.dat", std::ios::binary) << toy_count_file::encode(counts);
    });
    EXPECT_EQ(wide.exit_code, 0) << wide.out;
    EXPECT_NE(wide.out.find("autoplay: trip 1: toys won in all 4294967295\n"), std::string::npos)
        << wide.out;
}

}  // namespace
