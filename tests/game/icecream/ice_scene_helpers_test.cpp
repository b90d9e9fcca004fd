// The ice-cream scene's timed and layering helpers: the closing move a second after showing,
// and the canvas brought up to the top interface layer.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/render.h"
#include "engine/ui/canvas.h"
#include "game/icecream/ChangeSortingLayer.h"
#include "game/icecream/IceCream_EndingAnSeq.h"
#include "game/icecream/PlayAnimIceCream.h"
#include "tests/support/harness.h"

TEST(IceCreamSceneHelpers, TheClosingMoveStartsASecondAfterShowingAndANamedStateAtOnce) {
    testing_support::Harness h;
    engine::Object& o = h->create_object("ending");
    o.set_active(false);
    auto* anim = o.add_component<engine::Animator>();
    anim->controller = "anim/icecream_star.json";
    o.add_component<IceCream_EndingAnSeq>()->anime = anim;
    auto* now = o.add_component<PlayAnimIceCream>();
    now->anime = anim;
    now->whichToPlay = "StarFX";
    o.set_active(true);
    h.step();
    EXPECT_TRUE(anim->is_in_state("StarFX"));
    h.run_seconds(0.9f);
    EXPECT_FALSE(h.logged("MoveToThtPlace"));
    // The star controller has no closing move: asking for it is logged, which shows the ask.
    h.run_seconds(0.2f);
    EXPECT_TRUE(h.logged("MoveToThtPlace"));
}

TEST(IceCreamSceneHelpers, TheCanvasGoesToTheTopInterfaceLayer) {
    testing_support::Harness h;
    engine::Object& o = h->create_object("canvas");
    auto* canvas = o.add_component<engine::Canvas>();
    auto* change = o.add_component<ChangeSortingLayer>();
    change->cn = canvas;
    change->changeSortingLayer();
    const int top = h->service<engine::Render>().sorting_layers().find("UI - User");
    ASSERT_GT(top, 0);
    EXPECT_EQ(canvas->sorting_order, top);
}
