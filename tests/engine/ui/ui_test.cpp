/*
 * Drives the interface through a test harness: elements are built in code or read from a scene
 * file, touches and mouse moves are fed in, and a step runs a frame so that they take effect.
 * Results are read from listeners, from element rectangles and from the overlay list the backend
 * got with the last frame. Positions are in screen pixels with y going up, and the expected
 * numbers follow from anchors, sizes and the canvas scale. Input needs a step before its effect
 * can be checked, while rectangles and scale factors can be read straight after a change.
 */
#include "engine/ui/ui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

namespace {

using engine::Rect;
using engine::Vec2;
using testing_support::Harness;

// Stands in for game code that a scene file binds to a button. It keeps the arguments in call
// order, so a test sees both how often it was called and with what.
class UiTestProbe : public engine::Component {
    ENGINE_CLASS(UiTestProbe)
  public:
    std::vector<int> pressed;
    void fn_pressed(int which) { pressed.push_back(which); }
};

ENGINE_REGISTER(UiTestProbe)
void UiTestProbe::describe(engine::ClassBuilder<UiTestProbe>& c) {
    // The scene file refers to the method by this text, so it must match the "operation" in the
    // button's on_click entry.
    c.operation("fn_pressed", &UiTestProbe::fn_pressed);
}

// With both anchors at the same point, size is the element's size and position is the offset of
// its middle from that point. With anchors apart, size is added to the span between them, so a
// negative size leaves a margin.
engine::Object& element(Harness& h, engine::Object& parent, const char* name, Vec2 size,
                        Vec2 position = {}, Vec2 anchor_min = {0.5f, 0.5f},
                        Vec2 anchor_max = {0.5f, 0.5f}) {
    auto& o = h->create_object(name, &parent);
    auto* r = o.add_component<engine::UiRect>();
    r->size = size;
    r->anchored_position = position;
    r->anchor_min = anchor_min;
    r->anchor_max = anchor_max;
    return o;
}

// Made without a parent, so it is a root object, and canvases created one after another differ
// only in sorting order and place in the hierarchy.
engine::Object& canvas(Harness& h, const char* name, int sorting_order = 0) {
    auto& o = h->create_object(name);
    o.add_component<engine::Canvas>()->sorting_order = sorting_order;
    return o;
}

// The tolerance absorbs float rounding from scales such as the square root of 2.
void expect_rect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

// A scene with a button bound to a behaviour, read from a scene file like the game's.
class ButtonTest : public ::testing::Test {
  protected:
    ButtonTest() {
        content_.write("scenes/build_list.json", R"({"scenes": ["menu"]})");
        content_.write("scenes/menu.json", R"({"objects": [
          {"name": "canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "play", "components": [
              {"type": "UiRect", "size": [200, 100]},
              {"type": "Image", "color": [1, 0.5, 0.5, 1]},
              {"type": "Button", "on_click": [{"target": "/probe", "operation": "fn_pressed", "argument": 3}]}
            ], "children": [
              {"name": "icon", "components": [{"type": "UiRect", "size": [40, 40]}, {"type": "Image"}]}
            ]}
          ]},
          {"name": "probe", "components": [{"type": "UiTestProbe"}]}
        ]})");
        content_.make_harness();
        h()->scenes().load_build_list();
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(h()->scenes().load_now("menu"));
        h().step();
        // The scene owns both objects. The pointers hold as long as "menu" stays loaded, so a test
        // that loads another scene must look them up again.
        button_ = h()->find("play")->get_component<engine::Button>();
        probe_ = h()->find("probe")->get_component<UiTestProbe>();
    }
    Harness& h() { return content_.harness(); }
    // Press, move and release each get a frame of their own, as with a slow finger. The move is
    // left out when both points are equal.
    void press_release(Vec2 down, Vec2 up) {
        h().touch_begin(down);
        h().step();
        if (!(up == down)) {
            h().touch_move(up);
            h().step();
        }
        h().touch_end(up);
        h().step();
    }

    testing_support::ScratchContent content_;
    engine::Button* button_ = nullptr;
    UiTestProbe* probe_ = nullptr;
};

TEST_F(ButtonTest, PressAndReleaseOverTheSameButtonClicks) {
    ASSERT_NE(button_, nullptr);
    // 200 x 100 in the middle of a 1024 x 768 screen: x 412..612, y 334..434.
    expect_rect(button_->object().get_component<engine::UiRect>()->screen_rect(),
                {412, 334, 200, 100});
    // A click has two ways out, the scene's binding to the probe and listeners added in code. Both
    // are counted, and they must agree.
    int heard = 0;
    button_->add_listener([&] { ++heard; });
    struct Case {
        const char* name;
        Vec2 down, up;
        int clicks;
    };
    // The icon covers x 492..532, y 364..404 and has no Button itself, so a press on it has to
    // reach the one on its parent. Of the outside points, y 300 is below the lower edge at 334 and
    // x 400 is left of the edge at 412.
    const Case cases[] = {
        {"inside, inside", {420, 340}, {600, 430}, 1},
        {"on the icon child", {512, 384}, {512, 384}, 1},
        {"inside, released outside", {420, 340}, {420, 300}, 0},
        {"outside, released inside", {400, 340}, {420, 340}, 0},
        {"outside", {100, 100}, {100, 100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe_->pressed.clear();
        heard = 0;
        press_release(c.down, c.up);
        EXPECT_EQ(static_cast<int>(probe_->pressed.size()), c.clicks);
        EXPECT_EQ(heard, c.clicks);
    }
    // Down and up within one frame still clicks.
    probe_->pressed.clear();
    // Both events are queued before a single step, so the button never sees a frame with the
    // finger resting on it.
    h().touch_begin({500, 400});
    h().touch_end({500, 400});
    h().step();
    // The 3 is the argument written in the scene file, and a list of one means one call.
    EXPECT_EQ(probe_->pressed, std::vector<int>{3});
}

TEST_F(ButtonTest, RemovingAllListenersKeepsTheSceneBindings) {
    int first = 0, second = 0;
    button_->add_listener([&] { ++first; });
    // The id singles out this listener, so the first one must go on hearing taps after the
    // removal.
    auto id = button_->add_listener([&] { ++second; });
    button_->remove_listener(id);
    h().tap_screen({512, 384});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    button_->remove_all_listeners();
    h().tap_screen({512, 384});
    EXPECT_EQ(first, 1);
    // Two taps, two calls: the binding from the scene file is not a listener that
    // remove_all_listeners drops.
    EXPECT_EQ(probe_->pressed, (std::vector<int>{3, 3}));
}

TEST_F(ButtonTest, NotInteractableButtonIgnoresTapsAndLooksDimmed) {
    int heard = 0;
    button_->add_listener([&] { ++heard; });
    button_->interactable = false;
    h().tap_screen({512, 384});
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(probe_->pressed.empty());
    // It still catches the pointer, so nothing behind it gets the tap.
    h().touch_begin({512, 384});
    h().step();
    EXPECT_TRUE(h()->input().pointer_over_ui());
    h().touch_end({512, 384});
    h().step();

    const auto& overlay = h().backend().last_frame().overlay;
    ASSERT_EQ(overlay.size(), 2u);  // the button's image, then its icon
    // Dimming multiplies the image's own colour by disabled_color, channel by channel. The image's
    // green of 0.5 therefore gives half of dim.g, where plain replacement would give dim.g.
    const engine::Color dim = button_->disabled_color;
    EXPECT_NEAR(overlay[0].color.r, 1 * dim.r, 1e-5f);
    EXPECT_NEAR(overlay[0].color.g, 0.5f * dim.g, 1e-5f);
    EXPECT_NEAR(overlay[0].color.a, dim.a, 1e-5f);
    button_->interactable = true;
    h().step();
    // The image's own colour was not altered by the dimming, so its alpha of 1 is back in the next
    // frame.
    EXPECT_NEAR(h().backend().last_frame().overlay[0].color.a, 1.0f, 1e-5f);
}

TEST(Canvas, ScalesFromTheReferenceResolution) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // The reference is 1024 x 768. Width and height ratios are blended as powers, not averaged:
    // 2048 x 768 has ratios 2 and 1, and a match of 0.5 gives the square root of 2, about 1.41,
    // where an average would give 1.5.
    const Case cases[] = {
        {{1024, 768}, 0.5f, 1},
        {{2048, 1536}, 0.5f, 2},
        {{2048, 768}, 0.0f, 2},  // matches the width
        {{2048, 768}, 1.0f, 1},  // matches the height
        {{2048, 768}, 0.5f, std::sqrt(2.0f)},
        {{512, 768}, 0.5f, std::sqrt(0.5f)},
    };
    Harness h;
    auto& root = canvas(h, "canvas");
    auto* c = root.get_component<engine::Canvas>();
    // Top-right corner badge, and a panel stretched over the screen with a 10-unit margin.
    auto& badge = element(h, root, "badge", {100, 50}, {-60, -35}, {1, 1}, {1, 1});
    auto& panel = element(h, root, "panel", {-20, -20}, {}, {0, 0}, {1, 1});
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.screen.x) + "x" + std::to_string(k.screen.y) + " match " +
                     std::to_string(k.match));
        // No step follows, so the scale and the rectangles must answer for the new size and match
        // at once, not from a layout kept since the last frame.
        h.backend().set_screen_size(k.screen);
        c->match = k.match;
        EXPECT_NEAR(c->scale_factor(), k.scale, 1e-4f);
        float s = k.scale;
        // The badge's middle is 60 left of and 35 below the top-right corner. Half its size more
        // gives the lower left corner: 60 + 50 = 110 and 35 + 25 = 60, times the scale.
        expect_rect(badge.get_component<engine::UiRect>()->screen_rect(),
                    {k.screen.x - 110 * s, k.screen.y - 60 * s, 100 * s, 50 * s});
        // The anchors span the whole screen and the size takes 20 units off, 10 on each side. At
        // 2048 x 1536 the scale is 2, so the panel starts at 20 and is 2048 - 40 = 2008 wide.
        expect_rect(panel.get_component<engine::UiRect>()->screen_rect(),
                    {10 * s, 10 * s, k.screen.x - 20 * s, k.screen.y - 20 * s});
    }
}

TEST(UiDraw, ImagesAndTextsGoToTheOverlayByCanvasOrderThenHierarchy) {
    Harness h;
    // Created first but with the higher order, so creation order alone would give the wrong
    // drawing order.
    auto& top = canvas(h, "top", 5);
    auto& back = canvas(h, "back", 1);
    auto& bar = element(h, top, "bar", {200, 20}, {0, 100});
    auto* fill = bar.add_component<engine::Image>();
    fill->fill_method = engine::FillMethod::radial360;
    fill->fill_origin = 2;
    fill->set_fill_amount(0.25f);
    auto& label = element(h, top, "label", {300, 40}, {0, -100});
    auto* text = label.add_component<engine::Text>();
    text->text = "hello";
    text->font_size = 20;
    auto& bg = element(h, back, "bg", {0, 0}, {}, {0, 0}, {1, 1});
    bg.add_component<engine::Image>();
    auto& hidden = element(h, back, "hidden", {10, 10});
    hidden.add_component<engine::Image>()->set_enabled(false);

    h.backend().set_screen_size({2048, 1536});
    h.step();
    const auto& overlay = h.backend().last_frame().overlay;
    // Three, not four: the disabled image adds no item.
    ASSERT_EQ(overlay.size(), 3u);
    EXPECT_EQ(overlay[0].object_id, bg.slot_id().index);  // the lower canvas first
    EXPECT_EQ(overlay[1].object_id, bar.slot_id().index);
    EXPECT_EQ(overlay[2].object_id, label.slot_id().index);

    const engine::DrawItem& f = overlay[1];
    // An image without a sprite is drawn as a plain filled shape.
    EXPECT_EQ(f.kind, engine::DrawItem::Kind::solid);
    EXPECT_EQ(f.fill, engine::FillMethod::radial360);
    EXPECT_FLOAT_EQ(f.fill_amount, 0.25f);
    EXPECT_EQ(f.fill_origin, 2);
    // Scale 2: 400 x 40 pixels centred at (1024, 768 + 200).
    EXPECT_EQ(f.corners[0], (Vec2{824, 948}));
    // Corner 2 is diagonally opposite corner 0: half of 400 x 40 on either side of (1024, 968).
    EXPECT_EQ(f.corners[2], (Vec2{1224, 988}));

    const engine::DrawItem& t = overlay[2];
    EXPECT_EQ(t.kind, engine::DrawItem::Kind::text);
    EXPECT_EQ(t.text, "hello");
    // Text grows with the canvas: size 20 at scale 2.
    EXPECT_FLOAT_EQ(t.font_size, 40);

    fill->set_fill_amount(1.5f);
    // At 9, "back" now lies above "top" at 5, so the bar moves from second place to first.
    back.get_component<engine::Canvas>()->sorting_order = 9;
    h.step();
    EXPECT_FLOAT_EQ(h.backend().last_frame().overlay[2].fill_amount, 1.0f);
    EXPECT_EQ(h.backend().last_frame().overlay[0].object_id, bar.slot_id().index);

    // Equal orders: hierarchy order decides, not the order the canvases came to be.
    auto& first = h->create_object("first");
    auto& second = canvas(h, "second", 9);
    element(h, second, "second_bg", {10, 10}).add_component<engine::Image>();
    // "first" exists before "second" but gets its canvas after it, which separates the two
    // possible orders. Now "back", "first" and "second" all have order 9, and their images must
    // follow the two items of "top" in hierarchy order.
    first.add_component<engine::Canvas>()->sorting_order = 9;
    auto& first_bg = element(h, first, "first_bg", {10, 10});
    first_bg.add_component<engine::Image>();
    h.step();
    const auto& tied = h.backend().last_frame().overlay;
    ASSERT_EQ(tied.size(), 5u);
    EXPECT_EQ(tied[2].object_id, bg.slot_id().index);
    EXPECT_EQ(tied[3].object_id, first_bg.slot_id().index);
}

TEST(UiPointer, OverUiOnlyWhereAnElementCatchesThePointer) {
    Harness h;
    auto& root = canvas(h, "canvas");
    auto& solid = element(h, root, "solid", {100, 100}, {-200, 0});
    solid.add_component<engine::Image>();
    auto& see_through = element(h, root, "see_through", {100, 100}, {0, 0});
    see_through.add_component<engine::Image>()->raycast_target = false;
    auto& gone = element(h, root, "gone", {100, 100}, {200, 0});
    gone.add_component<engine::Image>();
    gone.set_active(false);
    auto& off = element(h, root, "off", {100, 100}, {0, 200});
    off.add_component<engine::Image>()->set_enabled(false);

    struct Case {
        const char* name;
        Vec2 point;
        bool over;
    };
    // Each point is the middle of its element, the screen's middle (512, 384) plus the offset
    // given above, so a miss is due to the element's state and not to its edges.
    const Case cases[] = {
        {"solid image", {312, 384}, true},      {"not a raycast target", {512, 384}, false},
        {"inactive object", {712, 384}, false}, {"disabled image", {512, 584}, false},
        {"empty screen", {50, 50}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        h.touch_begin(c.point);
        h.step();
        // Checked while the finger is still down. The release and the step after it end the touch,
        // so one case does not carry over into the next.
        EXPECT_EQ(h->input().pointer_over_ui(), c.over);
        EXPECT_EQ(h->service<engine::Ui>().hit_test(c.point) != nullptr, c.over);
        h.touch_end(c.point);
        h.step();
    }
    // The mouse counts as the pointer too.
    h.mouse_move({312, 384});
    h.step();
    EXPECT_TRUE(h->input().pointer_over_ui());
}

TEST(UiPointer, TopmostElementTakesTheClick) {
    Harness h;
    auto& low = canvas(h, "low", 0);
    auto& high = canvas(h, "high", 3);
    int clicks[3] = {0, 0, 0};
    // The index is captured by value because the listener runs long after this call has returned;
    // clicks is captured by reference and has to outlive the taps.
    auto button = [&](engine::Object& parent, const char* name, int index) {
        // Same size and place for all three buttons, so a tap in the middle of the screen is over
        // each of them and drawing order alone picks the winner.
        auto& o = element(h, parent, name, {200, 200});
        o.add_component<engine::Image>();
        o.add_component<engine::Button>()->add_listener([&clicks, index] { ++clicks[index]; });
        return &o;
    };
    // "high" draws on top by its sorting order although it comes first in the hierarchy;
    // the two buttons of "low" overlap, the later one on top.
    button(high, "popup", 2);
    button(low, "under", 0);
    button(low, "over", 1);
    h.tap_screen({512, 384});
    EXPECT_EQ(clicks[2], 1);
    EXPECT_EQ(clicks[1], 0);
    // Changing the order must affect picking as well as drawing: -1 is below the 0 of "low", so
    // the next tap goes to that canvas's upper button.
    high.get_component<engine::Canvas>()->sorting_order = -1;
    h.tap_screen({512, 384});
    EXPECT_EQ(clicks[2], 1);  // the popup's canvas now lies below
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0], 0);
}

TEST(UiScroll, DragMovesTheContentWithinItsRangeAndClipsIt) {
    Harness h;
    auto& root = canvas(h, "canvas");
    // A 200 x 200 viewport in the middle (x 412..612, y 284..484) over a 600-high list.
    auto& viewport = element(h, root, "viewport", {200, 200});
    viewport.add_component<engine::Image>();
    auto* view = viewport.add_component<engine::ScrollView>();
    auto& content = element(h, viewport, "content", {200, 600}, {0, 0}, {0.5f, 1}, {0.5f, 1});
    // With anchor and pivot both at the top middle, offset 0 lines up the list's top with the
    // viewport's top at y 484, and the rest hangs down to y -116.
    content.get_component<engine::UiRect>()->pivot = {0.5f, 1};
    view->content = &content;
    // The row's middle is 50 below the top of the list, so it covers y 384..484 and the first
    // press, at y 450, lands on its button.
    auto& row = element(h, content, "row", {200, 100}, {0, -50}, {0.5f, 1}, {0.5f, 1});
    row.add_component<engine::Image>();
    int clicked = 0;
    row.add_component<engine::Button>()->add_listener([&] { ++clicked; });
    h.step();
    // What can be scrolled is what does not fit: 600 - 200.
    EXPECT_NEAR(view->max_offset().y, 400.0f, 1e-3f);

    // Drag up by 150 pixels in three moves, starting on the row's button.
    h.touch_begin({512, 450});
    h.step();
    for (float y : {500.0f, 550.0f, 600.0f}) {
        h.touch_move({512, y});
        h.step();
    }
    h.touch_end({512, 600});
    h.step();
    EXPECT_EQ(clicked, 0);  // a drag is no click
    EXPECT_NEAR(view->content_offset().y, 150.0f, 1e-3f);
    // Scrolling by 150 lifts the list's lower edge from -116 to 34.
    EXPECT_NEAR(content.get_component<engine::UiRect>()->screen_rect().y, 484 - 600 + 150, 1e-3f);

    // Far beyond the end stops at the bottom of the list.
    h.touch_begin({512, 300});
    h.step();
    h.touch_move({512, 1000});
    h.step();
    h.touch_end({512, 1000});
    h.step();
    EXPECT_NEAR(view->content_offset().y, 400.0f, 1e-3f);

    // Everything under the viewport is clipped to it; the row, now scrolled out of sight
    // above the viewport, neither catches the pointer nor shows outside it.
    const auto& overlay = h.backend().last_frame().overlay;
    ASSERT_EQ(overlay.size(), 2u);
    // The viewport's own image is drawn unclipped; clipping starts with what lies below it.
    EXPECT_FALSE(overlay[0].clip.has_value());
    ASSERT_TRUE(overlay[1].clip.has_value());
    expect_rect(*overlay[1].clip, {412, 284, 200, 200});
    // At offset 400 the row is at y 784..884. Its rectangle still contains the tested point, so it
    // has to be the clip that keeps it from being hit.
    Rect row_rect = row.get_component<engine::UiRect>()->screen_rect();
    Vec2 above{512, row_rect.y + row_rect.height / 2};
    ASSERT_GT(above.y, 484.0f);
    EXPECT_EQ(h->service<engine::Ui>().hit_test(above), nullptr);

    // Scrolled back, a tap on the row clicks it.
    view->set_content_offset({0, 0});
    h.tap_screen({512, 434});
    EXPECT_EQ(clicked, 1);
}

}  // namespace
