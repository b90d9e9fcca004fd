// Every toy the wheel gives reaches the toy counts exactly once: after a game closed between
// the wheel and the chart, and after a kill at any step of the saves that count it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/atomic_file.h"
#include "game/rewards/FortuneWheelManager.h"
#include "game/rewards/scr_giftAssign.h"
#include "game/rewards/toy_count_file.h"
#include "tests/support/store_driver.h"

namespace {

namespace fs = std::filesystem;
using testing_support::frames;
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
    fs::path file() { return harness().data_dir() / "Player.dat"; }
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
    s.restart();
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
    s.restart();
    s.open("Reward_Collection");
    s.harness().run_seconds(3);
    s.open("reward");
    EXPECT_EQ(total(counts_in(s.file())), 2) << "nothing is counted again";
}

// The steps of the saves that count a gift, each with the file it writes.
struct Step {
    const char* file;
    engine::SaveStep step;
};

std::vector<Step> steps_seen;
std::size_t kill_after = SIZE_MAX;
struct Killed : std::runtime_error {
    Killed() : std::runtime_error("killed") {}
};

void record_step(const fs::path& file, engine::SaveStep step) {
    static std::string name;
    name = file.filename().string();
    steps_seen.push_back({name == "Player.dat" ? "Player.dat" : "settings.json", step});
    if (steps_seen.size() == kill_after) throw Killed();
}

// A gift on its way into the chart: the toy shown on arrival, then back.
void count_and_leave(Store& s) {
    s.open("Reward_Collection");
    s.until_arrival();
    s.gift().btn_back();
}

TEST(EveryToyKept, AKillAfterAnyStepOfTheCountingSavesCountsTheToyOnce) {
    using engine::SaveStep;
    const std::vector<SaveStep> one_save = {SaveStep::written, SaveStep::synced,
                                            SaveStep::closed, SaveStep::renamed,
                                            SaveStep::folder_synced};
    std::vector<Step> expected;
    // The target the toy's count reaches, then the count itself, then the gift forgotten.
    for (const char* file : {"settings.json", "Player.dat", "settings.json"})
        for (SaveStep step : one_save) expected.push_back({file, step});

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
        steps_seen.clear();
        engine::set_save_step_hook(record_step);
        count_and_leave(s);
        engine::set_save_step_hook(nullptr);
        ASSERT_EQ(steps_seen.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_STREQ(steps_seen[i].file, expected[i].file) << "step " << i;
            EXPECT_EQ(steps_seen[i].step, expected[i].step) << "step " << i;
        }
    }
    for (std::size_t k = 1; k <= expected.size(); ++k) {
        SCOPED_TRACE("killed after step " + std::to_string(k) + " (" + expected[k - 1].file +
                     ")");
        Store s;
        prepare(s);
        steps_seen.clear();
        kill_after = k;
        engine::set_save_step_hook(record_step);
        bool killed = false;
        try {
            count_and_leave(s);
        } catch (const Killed&) {
            killed = true;
        }
        engine::set_save_step_hook(nullptr);
        kill_after = SIZE_MAX;
        ASSERT_TRUE(killed);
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
