// Every toy the wheel gives reaches the toy counts exactly once: after a game closed between
// the wheel and the chart, and after a kill at any step of the saves that count it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "game/children/Children.h"
#include "game/rewards/FortuneWheelManager.h"
#include "game/rewards/scr_giftAssign.h"
#include "game/rewards/toy_count_file.h"
#include "tests/support/save_kills.h"
#include "tests/support/store_driver.h"

namespace {

namespace fs = std::filesystem;
using testing_support::frames;
using testing_support::SaveKills;
using testing_support::StoreDriver;

std::vector<std::int32_t> counts_in(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto counts = toy_count_file::decode(bytes, nullptr);
    return counts ? *counts : std::vector<std::int32_t>{};
}

long long total(const std::vector<std::int32_t>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0LL);
}

struct Store : StoreDriver {
    Store() : StoreDriver(5) {}
    // Where the game keeps the chart of the child who plays now.
    fs::path file() { return world().profile_dir() / "Player.dat"; }
    void open(const char* scene) {
        ASSERT_TRUE(world().scenes().load_now(scene));
        harness().step();
    }
    // The wheel turned and stopped: the gift is awarded.
    std::string turn_the_wheel() {
        open("reward");
        component<FortuneWheelManager>("wheel_ctrl").TurnWheel();
        harness().run_seconds(11.6f);
        return world().settings().get_string("gift");
    }
    // Closed and opened again, as the program opens: the children's charts first.
    void reopen() {
        restart();
        world().service<Children>();
    }
    scr_giftAssign& gift() { return component<scr_giftAssign>("gift"); }
    void until_arrival() {
        ASSERT_TRUE(run_until(
            "the gift lands", [&] { return gift().prtPlayed; }, frames(4)));
    }
};

TEST(EveryToyKept, AGiftLeftBeforeTheChartIsCountedOnceByTheNextTrip) {
    Store s;
    const std::string first = s.turn_the_wheel();
    ASSERT_FALSE(first.empty());
    // Closed before the OK: the chart never showed the toy.
    s.reopen();
    s.open("0_PlayGameScene");
    EXPECT_EQ(s.world().settings().get_string("gift"), first) << "the title keeps the gift";
    // A whole trip later, its wheel opens: the first toy is counted before the trip ends.
    s.open("reward");
    EXPECT_EQ(total(counts_in(s.file())), 1);
    const std::string second = s.turn_the_wheel();
    ASSERT_FALSE(second.empty());
    s.open("Reward_Collection");
    s.until_arrival();
    s.gift().btn_back();
    EXPECT_EQ(total(counts_in(s.file())), 2) << "both toys, each once";
    s.reopen();
    s.open("Reward_Collection");
    s.harness().run_seconds(3);
    s.open("reward");
    EXPECT_EQ(total(counts_in(s.file())), 2) << "nothing is counted again";
}

// A gift on its way into the chart: the toy shown on arrival, then back.
void count_and_leave(Store& s) {
    s.open("Reward_Collection");
    s.until_arrival();
    s.gift().btn_back();
}

TEST(EveryToyKept, AKillAfterAnyStepOfTheCountingSavesCountsTheToyOnce) {
    // The target the toy's count reaches, then the count itself, then the gift forgotten.
    std::vector<SaveKills::Step> expected;
    for (const char* file : {"settings.json", "Player.dat", "settings.json"})
        for (const SaveKills::Step& s : SaveKills::one_save(file)) expected.push_back(s);

    constexpr int toy = 4, before = 5;
    const auto prepare = [&](Store& s) {
        std::vector<std::int32_t> counts(24, 0);
        counts[toy] = before;
        std::ofstream(s.file(), std::ios::binary) << toy_count_file::encode(counts);
        s.open("Reward_Collection");
        const std::string sprite =
            s.component<engine::SpriteRenderer>("T" + std::to_string(toy)).sprite->name;
        s.world().settings().set_string("gift", sprite);
        s.world().settings().set_int("gift_toy", toy);
    };

    {  // The sequence itself, with no kill.
        Store s;
        prepare(s);
        SaveKills record;
        count_and_leave(s);
        EXPECT_EQ(record.steps(), expected);
    }
    for (std::size_t k = 1; k <= expected.size(); ++k) {
        SCOPED_TRACE("killed after step " + std::to_string(k) + " (" + expected[k - 1].file + ")");
        Store s;
        prepare(s);
        {
            SaveKills kill(k);
            EXPECT_THROW(count_and_leave(s), SaveKills::Killed);
        }
        // Opened again: the chart shows the gift if it is not in yet, and back ends it.
        s.restart();
        s.open("Reward_Collection");
        if (s.gift().revealing()) s.until_arrival();
        s.gift().btn_back();
        EXPECT_EQ(counts_in(s.file())[toy], before + 1);
        EXPECT_FALSE(s.world().settings().has_key("gift"));
        // And the next trip's wheel counts nothing more.
        s.open("reward");
        EXPECT_EQ(counts_in(s.file())[toy], before + 1);
    }
}

}  // namespace
