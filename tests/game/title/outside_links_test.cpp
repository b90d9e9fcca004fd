// Outside links: read from the content's link file, refused unless http or https, and opened
// only right after the parental gate, whichever button asks; the gate's success step in the
// reward collection and in other scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/title/OutsideLinks.h"
#include "game/title/Parentalgate.h"
#include "game/title/RateGame.h"
#include "game/title/ShareManager.h"
#include "game/title/ratebox.h"
#include "tests/game/title/title_fixture.h"
#include "tests/support/scratch_content.h"

namespace {

const char* rate_url = "https://store.test/rate";

// A bare gate of four answer objects under "gate", each a button then a text.
std::string gate_objects() {
    // The answers and their paths are built in the same order, so mans[i] is the object a<i>, and
    // its child(0) is the button the tests click. The gate starts inactive, so it is seen only
    // when something opens it.
    std::string answers, paths;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "a" + std::to_string(i);
        answers += std::string(i ? "," : "") + R"({"name": ")" + name +
                   R"(", "children": [{"name": "btn", "components": [{"type": "Button"}]},
                       {"name": "txt", "components": [{"type": "Text"}]}]})";
        paths += std::string(i ? "," : "") + "\"/gate/" + name + "\"";
    }
    return R"({"name": "gate", "active": false, "components": [{"type": "Parentalgate", "mans": [)" +
           paths + R"(]}], "children": [)" + answers + "]}";
}

// Writes a small content folder with a link file and three scenes, then collects in `opened` every
// address the game would open, so no test leaves the game.
struct LinkScenes : ::testing::Test {
    testing_support::ScratchContent content;
    std::vector<std::string> opened;

    void SetUp() override {
        content.write("scenes/build_list.json",
                      R"({"scenes": ["Reward_Collection", "other", "Cart_Selection+MainLevel"]})");
        // One entry for each case: a good link, a scheme that is not http, a refused host in mixed
        // case, an empty string and a value that is not a string. The raw string needs the
        // delimiter j because one value holds a closing bracket followed by a quote, which would
        // end a plain one.
        content.write("links.json", std::string(R"({"comment": "x", "store_rating": ")") +
                                        rate_url +
                                        R"j(", "store_page_ios": "javascript:alert(1)",
                                           "promotion": "https://www.Example.ORG/shop",
                                           "empty": "", "promotions": []})j");
        // The reward collection copies the game's own gate, as the real scene does.
        content.copy_real("templates/parental_gate.json");
        // The scratch folder holds only what is put there, so the art and sounds for the copied
        // gate are brought along.
        for (const char* file :
             {"art/title/gate_card.svg", "art/title/answer_button.svg", "art/title/answer_slot.svg",
              "art/ui/close_button.svg", "art/ui/cross.svg", "art/ui/tab_bg.svg",
              "audio/floor/wrong.ogg", "audio/ui/tap.ogg", "audio/title/gate_ask.ogg",
              "audio/title/times.ogg"})
            content.copy_real(file);
        for (int n = 2; n <= 8; ++n)
            content.copy_real("audio/title/num_" + std::to_string(n) + ".ogg");
        // rateScr ties this gate to the rating box, so its success step here can rate and close;
        // the gate in "other" has no such tie.
        content.write("scenes/Reward_Collection.json",
                      R"({"objects": [{"name": "rate box", "components": [{"type": "ratebox",
                            "ParentGateway_Canvas": "/gate"}]},
                          {"name": "gate", "template": "templates/parental_gate.json",
                           "set": {"Parentalgate": {"rateScr": "/rate box"}}}]})");
        // Two askers, RateGame and ShareManager, share one gate here, and a ParentsCorner holds
        // the two buttons whose links may be unset.
        content.write("scenes/other.json",
                      R"({"objects": [{"name": "buttons", "components": [{"type": "RateGame"},
                            {"type": "ShareManager"}]}, {"name": "ios"}, {"name": "rate"},
                            {"name": "corner", "components": [{"type": "ParentsCorner",
                              "rateButton": "/rate", "storePageButton": "/ios"}]}, )" +
                          gate_objects() + "]}");
        content.write("scenes/Cart_Selection+MainLevel.json", R"({"objects": []})");
        // h() hands out the harness made here, so this must come before the first use of h(), and
        // the link catcher must be in place before a scene can open anything.
        content.make_harness();
        title_test::Title::catch_links(h().world(), opened);
        h()->scenes().load_build_list();
    }
    testing_support::Harness& h() { return content.harness(); }
    void load(const char* scene) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(h()->scenes().load_now(scene));
        h().step();
    }
    // The gate is mostly looked up while it is closed, so inactive objects must be searched too.
    // The result is not checked for null: call this only in a scene that has a gate.
    Parentalgate& gate() { return *h()->find_component<Parentalgate>(true); }
    bool gate_open() { return gate().object().active_in_hierarchy(); }
    // As a grown-up: each question read, then its product; both questions.
    void answer_right() {
        for (int question = 0; question < GateRules::rights_to_pass; ++question) {
            // An answer given before read_seconds counts as too soon, so the wait goes just past
            // it.
            h().run_seconds(static_cast<float>(GateRules::read_seconds) + 0.1f);
            gate().mans[gate().random]->child(0)->get_component<engine::Button>()->click();
            // Time for the next question to come up or, after the last one, for the gate's success
            // step to run.
            h().run_seconds(0.35f);
        }
    }
};

TEST_F(LinkScenes, OnlyHttpLinksAreKeptAndUnsetOnesOpenNothing) {
    load("other");
    auto& links = h()->service<OutsideLinks>();
    EXPECT_EQ(links.link(OutsideLinks::store_rating), rate_url);
    EXPECT_FALSE(links.has_link(OutsideLinks::store_page_ios));
    EXPECT_TRUE(h().logged("\"store_page_ios\" is not an http or https link"));
    EXPECT_FALSE(links.has_link("promotion"));
    EXPECT_TRUE(h().logged("\"promotion\" is a stand-in address"));
    EXPECT_FALSE(links.has_link("empty"));
    EXPECT_FALSE(h()->find_any("ios")->active_self()) << "an unset link hides its button";
    EXPECT_TRUE(h()->find_any("rate")->active_self());

    h()->find("buttons")->get_component<ShareManager>()->rateus();
    EXPECT_FALSE(gate_open()) << "no gate for a link that would open nothing";
    // With a pass in hand, the missing link is the only reason left for the refusal below.
    links.grant_pass();
    EXPECT_FALSE(links.open_after_gate(OutsideLinks::store_page_ios));
    EXPECT_TRUE(opened.empty());
}

TEST_F(LinkScenes, AButtonLinkShowsTheGateAndOpensOnlyAfterTheRightAnswer) {
    load("other");
    auto* rate = h()->find("buttons")->get_component<RateGame>();
    rate->PressedRateButton();
    h().step();
    EXPECT_TRUE(gate_open());
    EXPECT_TRUE(opened.empty());

    // Any place but the right one: if random is 1 this takes 2, otherwise 1.
    const int wrong = gate().random == 1 ? 2 : 1;
    gate().mans[wrong]->child(0)->get_component<engine::Button>()->click();
    // The next question waits for the pause after a wrong answer, and answer_right() needs it to
    // be up.
    h().run_seconds(static_cast<float>(GateRules::first_pause) + 0.1f);
    EXPECT_TRUE(opened.empty()) << "a wrong answer opens nothing";
    answer_right();
    EXPECT_EQ(opened, std::vector<std::string>{rate_url});
    EXPECT_FALSE(gate_open());

    // Right after the gate a second ask opens at once; once the pass is over it asks again.
    rate->PressedRateButton();
    EXPECT_EQ(opened.size(), 2u);
    // A frame that comes long after, as when the device slept with the page open.
    h()->tick(testing_support::Harness::frame_time,
              h()->clock().real_time() + OutsideLinks::pass_seconds + 1);
    // The pass is measured in real time: the frame before moved the game on by only one frame but
    // the real clock past pass_seconds, so this press meets the gate again.
    rate->PressedRateButton();
    h().step();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(gate_open());
}

TEST_F(LinkScenes, TheRatingBoxGateRatesAndClosesInTheRewardCollectionAndLaterGoesToTheFloor) {
    load("Reward_Collection");
    auto* box = h()->find("rate box")->get_component<ratebox>();
    box->Ratenow();  // bound straight to a button, it must still ask first
    h().step();
    EXPECT_TRUE(gate_open());
    EXPECT_TRUE(opened.empty());
    answer_right();
    EXPECT_EQ(opened, std::vector<std::string>{rate_url});
    EXPECT_FALSE(box->object().active_self()) << "the box goes once rated";
    EXPECT_FALSE(gate_open());
    EXPECT_EQ(h().times_played("audio/title/gate_ask.ogg"), 2)
        << "the copied gate speaks too, both questions";

    // Rating has hidden the box, so it is shown again to try its other way out.
    box->object().set_active(true);
    // A waiting gift is set first, to show that choosing later clears it as well as going to the
    // floor.
    h()->settings().set_string("gift", "Toys Sprite_3");
    box->ClickLater();
    h().run_seconds(0.2f);
    EXPECT_FALSE(h()->settings().has_key("gift"));
    EXPECT_EQ(h()->scenes().active_scene_name(), "Cart_Selection+MainLevel");
}

TEST_F(LinkScenes, ASceneWithoutItsOwnWayOnOnlyClosesNothingAndTheNextSceneNeedsTheGateAgain) {
    load("other");
    // The gate is opened directly, with no button asking for a link, so the right answers have
    // nothing to open and only leave a fresh pass behind.
    gate().object().set_active(true);
    h().step();
    answer_right();
    EXPECT_TRUE(gate_open()) << "elsewhere the success step does nothing more";
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(h()->service<OutsideLinks>().pass_is_fresh());
    // Only a scene load and one frame lie between the two pass checks, so it is the change of
    // scene that ends the pass, not its time running out.
    load("Reward_Collection");
    EXPECT_FALSE(h()->service<OutsideLinks>().pass_is_fresh());
}

}  // namespace
