#pragma once
// The real title scene under the store driver, with outside links caught instead of opened.
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "game/title/Parentalgate.h"
#include "game/title/scr_settings.h"
#include "tests/support/store_driver.h"

namespace title_test {

class Title {
  public:
    explicit Title(std::uint32_t seed = 5) : store(seed) {
        catch_links(store.world(), opened);
        loaded = store.world().scenes().load_now("0_PlayGameScene");
        store.harness().step();
    }

    static void catch_links(engine::World& world, std::vector<std::string>& into) {
        world.service<engine::Platform>().set_url_opener_for_tests(
            [&into](const std::string& url) { into.push_back(url); });
    }

    Parentalgate& gate() { return store.component<Parentalgate>("ParentGateway_Canvas"); }
    bool gate_open() { return store.object("ParentGateway_Canvas").active_in_hierarchy(); }
    // The gear, then the lock in the panel it brings down.
    void open_gate() {
        store.tap("btn_settings");
        store.harness().run_seconds(0.5f);
        store.tap("btn_grownups");
        store.harness().step();
    }
    void tap_answer(int i) { store.tap("answer_" + std::to_string(i)); }
    int wrong_index() { return gate().random == 1 ? 2 : 1; }
    // A grown-up: reads the question, then taps its product.
    void answer_right() {
        store.harness().run_seconds(static_cast<float>(GateRules::read_seconds) + 0.1f);
        tap_answer(gate().random);
    }
    // Both questions, and the wait for the gate's success step.
    void pass_gate() {
        answer_right();
        store.harness().run_seconds(static_cast<float>(GateRules::next_after_right) + 0.05f);
        answer_right();
        store.harness().run_seconds(0.35f);
    }

    testing_support::StoreDriver store;
    std::vector<std::string> opened;
    bool loaded = false;
};

}  // namespace title_test
