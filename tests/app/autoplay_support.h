#pragma once
// The real self-playing game on a test harness over the game's content, from the title, and
// what the chart stored.
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>

#include "app/autoplay/autoplayer.h"
#include "game/rewards/toy_count_file.h"
#include "tests/support/store_driver.h"

namespace autoplay_test {

class PlayerRun {
  public:
    // `before_start` may prepare the data folder and restart the store on it.
    PlayerRun(std::uint32_t seed, long trips,
              const std::function<void(testing_support::StoreDriver&)>& before_start = {})
        : store(seed) {
        if (before_start) before_start(store);
        at_title = store.world().scenes().load_now("0_PlayGameScene");
        AutoplayOptions options;
        options.seed = seed;
        options.trips = trips;
        player = std::make_unique<Autoplayer>(store.world(), options);
    }

    // Frames until `done` or the player stops; false when the limit is hit or it failed.
    template <class Done>
    bool play_until(Done&& done, int limit) {
        for (int frame = 0; frame < limit && !player->done(); ++frame) {
            if (done()) return true;
            player->before_frame();
            store.harness().step();
            player->after_frame(testing_support::Harness::frame_time, 0);
        }
        return done() && player->exit_code() == 0;
    }
    // Frames until the player has played every trip (or failed), at most `limit`.
    void play_to_the_end(int limit) {
        play_until([] { return false; }, limit);
    }

    // The toys counted in "Player.dat", all kinds together.
    long long toys_won() {
        std::ifstream in(store.world().profile_dir() / "Player.dat", std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        auto counts = toy_count_file::decode(bytes, nullptr);
        return counts ? std::accumulate(counts->begin(), counts->end(), 0LL) : 0;
    }

    testing_support::StoreDriver store;
    bool at_title = false;
    std::unique_ptr<Autoplayer> player;
};

}  // namespace autoplay_test
