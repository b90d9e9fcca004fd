// The parental gate in the real scenes, by touch: it lies above every panel of its scene
// (whatever opened it), and from the toy chart the rating box's star leads through a gate
// that a grown-up can answer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/platform/platform.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/rewards/scr_giftAssign.h"
#include "game/title/OutsideLinks.h"
#include "game/title/Parentalgate.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;
using testing_support::StoreDriver;

// Checks the gate in two ways: by asking the UI what lies under a point, and by playing through it
// with real taps. The helper climbs from the object that was hit through its parents, because a
// tap may land on a child of an answer; the answer itself counts, and a hit on nothing gives
// false. The first test visits each scene of the build list, and the other two open the same
// rating box with and without a link.
bool inside(const engine::Object* o, const engine::Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

TEST(GateInEveryScene, ShownOverEveryPanelOfItsSceneItsAnswersTakeTheTaps) {
    StoreDriver s(4);
    std::set<std::string> with_gate;
    const std::vector<std::string> names = s.world().scenes().build_list();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        ASSERT_TRUE(s.world().scenes().load_now(name)) << name;
        s.harness().step();
        Parentalgate* gate = s.world().find_component<Parentalgate>(true);
        if (!gate) continue;
        with_gate.insert(name);
        // Every panel of the scene at once: whichever of them opened the gate, it is there.
        for (engine::Canvas* canvas : s.world().find_components<engine::Canvas>(true))
            for (engine::Object* o = &canvas->object(); o; o = o->parent())
                if (o != &gate->object()) o->set_active(true);
        // The opened panels get a frame of their own before the gate is shown, so the gate has to
        // come out on top of panels already open.
        s.harness().step();
        gate->object().set_active(true);
        s.harness().step();
        auto& ui = s.world().service<engine::Ui>();
        ASSERT_EQ(ui.sorted_canvases().back(), gate->object().get_component<engine::Canvas>())
            << name << ": the gate is drawn last";
        for (const auto& answer : gate->mans) {
            // The point tapped is that of the answer's first child, so what is hit may be the
            // child or the answer, and inside accepts both.
            const engine::Object* hit = ui.hit_test(s.screen_point(*answer->child(0)));
            EXPECT_TRUE(inside(hit, *answer))
                << name << ": a tap on " << answer->name() << " lands on "
                << (hit ? hit->name() : std::string("nothing"));
        }
        const engine::Object* hit = ui.hit_test(s.screen_point("btn_closeGate"));
        EXPECT_TRUE(hit && hit->name() == "btn_closeGate") << name;
    }
    // Scenes without a gate are skipped silently, so a lookup that found none would pass the loop
    // untested. These two must be among those found.
    EXPECT_TRUE(with_gate.count("0_PlayGameScene") && with_gate.count("Reward_Collection"))
        << "the scenes with a gate were not all found";
}

TEST(GatePlay, FromTheToyChartRateLeadsThroughAGateAGrownUpAnswers) {
    StoreDriver s(6);
    testing_support::Harness& h = s.harness();
    std::vector<std::string> opened;
    // Addresses are collected in the vector in place of being opened.
    s.world().service<engine::Platform>().set_url_opener_for_tests(
        [&](const std::string& url) { opened.push_back(url); });
    // Set before the scene loads, since the star is offered only when there is a link, as the last
    // test shows from the other side.
    s.world().service<OutsideLinks>().set_link_for_tests(OutsideLinks::store_rating,
                                                         "https://store.test/rate");
    ASSERT_TRUE(s.world().scenes().load_now("Reward_Collection"));
    h.step();
    s.component<scr_giftAssign>("gift").rateUs();  // as the chart does after its gift
    h.step();
    ASSERT_TRUE(s.object("btn_rate").active_in_hierarchy()) << "a rating link is set";
    s.tap("btn_rate");
    // Looked up anew each time: a tap that misses the gate may end the scene.
    auto gate = [&] { return s.world().find_component<Parentalgate>(true); };
    auto gate_open = [&] { return gate() && gate()->object().active_in_hierarchy(); };
    ASSERT_TRUE(s.run_until("the gate shows", gate_open, 3));
    // One right answer per round, as many as the rules ask for. Each round first waits until the
    // gate is open and expects an answer.
    for (int question = 0; question < GateRules::rights_to_pass; ++question) {
        ASSERT_TRUE(s.run_until(
            "a question", [&] { return gate_open() && gate()->rules().waiting_for_answer(); },
            frames(1)));
        h.run_seconds(1.5f);  // read and heard
        ASSERT_TRUE(gate_open()) << "an earlier tap went through the gate";
        // The number of the right answer is read just before the tap, because it belongs to the
        // question now showing.
        s.tap("answer_" + std::to_string(gate()->random));
    }
    ASSERT_TRUE(s.run_until(
        "the gate lets the grown-up through", [&] { return !gate_open(); }, frames(1)));
    // Comparing the whole list also fails if the link was opened twice or not at all.
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.test/rate"});
    EXPECT_FALSE(s.object("RateBox").active_self()) << "the box goes once rated";
}

TEST(GatePlay, WithoutARatingLinkTheChartOffersNoStar) {
    StoreDriver s(6);
    ASSERT_TRUE(s.world().scenes().load_now("Reward_Collection"));
    s.harness().step();
    s.component<scr_giftAssign>("gift").rateUs();
    s.harness().step();
    // The later button proves that the box is open, so the missing star below is not just part of
    // a hidden box.
    EXPECT_TRUE(s.object("btn_later").active_in_hierarchy());
    EXPECT_FALSE(s.object("btn_rate").active_in_hierarchy());
}

}  // namespace
