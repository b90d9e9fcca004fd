/*
 * Checks what the renderer hands to the backend: the order of draw items, their bounds, colours
 * and clips, the camera's mapping between screen and world, and the sorting layers. Tests build
 * objects in a harness world, call step to produce a frame, and read it back from the backend's
 * last_frame. Values such as bounds, tint and the main camera are asked for directly and need no
 * step. Draw items appear only when a camera exists, so tests that look at them add one first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

using engine::Camera;
using engine::Object;
using engine::Rect;
using engine::Render;
using engine::Sprite;
using engine::SpriteMask;
using engine::SpriteRenderer;
using engine::Vec2;
using testing_support::Harness;

namespace {

// The pivot is a fraction of the size, with 0.5, 0.5 as the centre. Renderers point at the
// returned sprite, so a test keeps it in a local variable while it is in use.
Sprite make_sprite(Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    Sprite s;
    s.name = "test";
    s.size = size;
    s.pivot = pivot;
    return s;
}

// Fields are compared with a tolerance because rotation and scaling leave small rounding errors.
// In these tests x and y are the lower-left corner, and width and height are positive even for
// mirrored sprites.
void expect_rect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.width, want.width, 1e-4f);
    EXPECT_NEAR(got.height, want.height, 1e-4f);
}

Camera& add_camera(Harness& h, const char* name = "cam") {
    Object& o = h->create_object(name);
    return *o.add_component<Camera>();
}

// Draw items carry only an object's slot index, so the name is found by searching the world's
// objects. An index that matches none gives "?", which makes a comparison fail visibly instead of
// crashing.
std::string name_of(Harness& h, std::uint32_t object_id) {
    std::vector<Object*> all;
    h->collect_objects(all, true);
    for (Object* o : all)
        if (o->slot_id().index == object_id) return o->name();
    return "?";
}

// Reads the frame of the latest step, so call step after a change and before this. The items are
// in drawing order, first drawn first.
std::vector<std::string> drawn_names(Harness& h) {
    std::vector<std::string> out;
    for (const auto& item : h.backend().last_frame().world)
        out.push_back(name_of(h, item.object_id));
    return out;
}

// Layers from content/sorting_layers.json: Background, Default, Shelf, Goods, Cart, Front, Effects,
// Foreground, UI - User.
TEST(DrawOrder, BackToFrontByLayerOrderDepthThenHierarchy) {
    Harness h;
    add_camera(h);
    Sprite sprite = make_sprite({1, 1});
    struct Row {
        const char* name;
        const char* parent;  // nullptr: top level
        const char* layer;
        int order;
        float z;
    };
    // Listed in hierarchy order; the expected draw order is below.
    const std::vector<Row> rows = {
        {"cart_low", nullptr, "Cart", -5, 0},       {"floor", nullptr, "Background", 10, 0},
        {"goods_far", nullptr, "Goods", 0, 5},      {"goods_near", nullptr, "Goods", 0, -5},
        {"goods_first", nullptr, "Goods", 0, 0},    {"goods_child", "goods_first", "Goods", 0, 0},
        {"goods_second", nullptr, "Goods", 0, 0},   {"default_high", nullptr, "Default", 3, 0},
        {"default_low", nullptr, "Default", -3, 0}, {"effects", nullptr, "Effects", -100, 100},
    };
    // Looks parents up by name while the rows are being built, so a parent has to be listed before
    // its child; at throws otherwise.
    std::map<std::string, Object*> made;
    for (const Row& r : rows) {
        Object& o = h->create_object(r.name, r.parent ? made.at(r.parent) : nullptr);
        o.transform.position.z = r.z;
        auto* sr = o.add_component<SpriteRenderer>();
        sr->sprite = &sprite;
        sr->set_sorting_layer(r.layer);
        sr->sorting_order = r.order;
        made[r.name] = &o;
    }
    // Not drawn: a disabled renderer, an inactive object, a renderer without a sprite.
    Object& off = h->create_object("disabled");
    off.add_component<SpriteRenderer>()->sprite = &sprite;
    off.get_component<SpriteRenderer>()->set_enabled(false);
    Object& hidden = h->create_object("inactive");
    hidden.add_component<SpriteRenderer>()->sprite = &sprite;
    hidden.set_active(false);
    h->create_object("no_sprite").add_component<SpriteRenderer>();

    h.step();
    // The layer decides first, so floor comes first despite order 10, and effects last despite
    // order -100. Within Default, -3 goes before 3. All Goods share order 0, so depth decides: z 5
    // is drawn first and z -5 last. The three at z 0 keep hierarchy order, with a child straight
    // after its parent and before the parent's next sibling.
    const std::vector<std::string> expected = {
        "floor",       "default_low",  "default_high", "goods_far", "goods_first",
        "goods_child", "goods_second", "goods_near",   "cart_low",  "effects"};
    EXPECT_EQ(drawn_names(h), expected);
    // Layer identifiers are positions in the layer list counted from 0, so Cart, the fifth, is 4.
    EXPECT_EQ(made["cart_low"]->get_component<SpriteRenderer>()->sorting_layer_id(), 4);
    // The comparison works on renderers directly, without a frame. Layer, order and depth are
    // equal here, so it has to fall through to the hierarchy.
    EXPECT_TRUE(Render::drawn_before(*made["goods_first"]->get_component<SpriteRenderer>(),
                                     *made["goods_child"]->get_component<SpriteRenderer>()));

    // Changing the layer at run time, by identifier, moves it.
    made["floor"]->get_component<SpriteRenderer>()->set_sorting_layer_id(6);
    h.step();
    EXPECT_EQ(drawn_names(h).back(), "floor");
    EXPECT_EQ(made["floor"]->get_component<SpriteRenderer>()->sorting_layer(), "Effects");
}

TEST(DrawOrder, UnknownLayerFallsBackToDefaultWithALogLine) {
    Harness h;
    Sprite sprite = make_sprite({1, 1});
    Object& o = h->create_object("thing");
    auto* sr = o.add_component<SpriteRenderer>();
    sr->sprite = &sprite;
    // The name is resolved when it is set, so the fallback and the log line can be checked without
    // a step or a camera.
    sr->set_sorting_layer("Nowhere");
    EXPECT_EQ(sr->sorting_layer(), "Default");
    EXPECT_TRUE(h.logged("unknown sorting layer \"Nowhere\""));
}

// The object has a sprite and would be drawn otherwise, so the empty list comes from the lack of a
// camera alone.
TEST(DrawOrder, NothingOfTheWorldWithoutACamera) {
    Harness h;
    Sprite sprite = make_sprite({1, 1});
    h->create_object("a").add_component<SpriteRenderer>()->sprite = &sprite;
    h.step();
    EXPECT_FALSE(h.backend().last_frame().camera.has_value());
    EXPECT_TRUE(h.backend().last_frame().world.empty());
}

// The lower-left corner is the position minus the pivot's share of the scaled size. For the
// off-centre pivot that is 10 - 0.25 * 4 = 9 and 0 - 0.75 * 2 = -1.5. Mirroring turns the picture
// about its pivot, not its middle, so the other share counts: 10 - 0.75 * 4 = 7. A flip and a
// negative scale are both mirrors and cancel out.
TEST(SpriteBounds, ScaleFlipAndPivot) {
    struct Case {
        const char* what;
        Vec2 size, pivot;
        engine::Vec3 position, scale;
        bool flip_x, flip_y;
        Rect bounds;
    };
    const std::vector<Case> cases = {
        {"centred", {2, 1}, {0.5f, 0.5f}, {1, 1, 0}, {1, 1, 1}, false, false, {0, 0.5f, 2, 1}},
        {"scaled from a corner pivot",
         {2, 1},
         {0, 0},
         {0, 0, 0},
         {2, 3, 1},
         false,
         false,
         {0, 0, 4, 3}},
        {"flipped x about a corner pivot",
         {2, 1},
         {0, 0},
         {0, 0, 0},
         {1, 1, 1},
         true,
         false,
         {-2, 0, 2, 1}},
        {"flipped both ways", {2, 1}, {0, 0}, {0, 0, 0}, {1, 1, 1}, true, true, {-2, -1, 2, 1}},
        {"off-centre pivot",
         {4, 2},
         {0.25f, 0.75f},
         {10, 0, 0},
         {1, 1, 1},
         false,
         false,
         {9, -1.5f, 4, 2}},
        {"off-centre pivot, flipped x",
         {4, 2},
         {0.25f, 0.75f},
         {10, 0, 0},
         {1, 1, 1},
         true,
         false,
         {7, -1.5f, 4, 2}},
        {"negative scale mirrors",
         {4, 2},
         {0.25f, 0.75f},
         {10, 0, 0},
         {-1, 1, 1},
         false,
         false,
         {7, -1.5f, 4, 2}},
        {"flip and negative scale cancel",
         {4, 2},
         {0.25f, 0.75f},
         {10, 0, 0},
         {-1, 1, 1},
         true,
         false,
         {9, -1.5f, 4, 2}},
    };
    Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite sprite = make_sprite(c.size, c.pivot);
        Object& o = h->create_object(c.what);
        o.transform.position = c.position;
        o.transform.scale = c.scale;
        auto* sr = o.add_component<SpriteRenderer>();
        sr->sprite = &sprite;
        sr->flip_x = c.flip_x;
        sr->flip_y = c.flip_y;
        expect_rect(sr->bounds(), c.bounds);
        // The sprite ends with this round of the loop, so the object pointing at it is removed at
        // once and not left for a later frame.
        h->destroy_at_once(o);
    }
}

TEST(SpriteBounds, ThroughParentsAndRotation) {
    Harness h;
    add_camera(h);
    Sprite sprite = make_sprite({2, 2});
    Object& parent = h->create_object("parent");
    parent.transform.scale = {2, 2, 1};
    Object& child = h->create_object("child", &parent);
    child.transform.position = {1, 0, 0};
    child.transform.scale = {1, 0.5f, 1};
    auto* sr = child.add_component<SpriteRenderer>();
    sr->sprite = &sprite;
    // The parent's scale applies to the child's position and size: the centre is at 1 * 2 = 2, the
    // width is 2 * 1 * 2 = 4 and the height 2 * 0.5 * 2 = 2. The box therefore runs from x 0 to 4
    // and y -1 to 1.
    expect_rect(sr->bounds(), {0, -1, 4, 2});

    // A quarter turn is counter-clockwise and swings the child about the parent's origin, so its
    // centre goes from (2, 0) to (0, 2) and width and height change places. Bounds stay aligned to
    // the axes.
    parent.transform.rotation = 90;
    expect_rect(sr->bounds(), {-1, 0, 2, 4});
    // The draw item carries the rotated quad, corners in the picture's own order.
    h.step();
    const auto& item = h.backend().last_frame().world.at(0);
    EXPECT_NEAR(item.corners[0].x, 1, 1e-4f);  // picture's bottom-left after a quarter turn
    EXPECT_NEAR(item.corners[0].y, 0, 1e-4f);
    // Corner 2 is the picture's top-right, opposite corner 0. It was at (4, 1) before the turn and
    // lands at (-1, 4).
    EXPECT_NEAR(item.corners[2].x, -1, 1e-4f);
    EXPECT_NEAR(item.corners[2].y, 4, 1e-4f);
}

TEST(SpriteRendererDraw, TintFlipsAndAnimatedProperties) {
    Harness h;
    add_camera(h);
    Sprite a = make_sprite({1, 1});
    Sprite b = make_sprite({3, 1});
    Object& o = h->create_object("thing");
    auto* sr = o.add_component<SpriteRenderer>();
    sr->sprite = &a;
    sr->color = {0.5f, 1, 1, 0.8f};
    sr->material_color = {1, 0.5f, 0.25f, 0.5f};
    sr->flip_y = true;
    h.step();
    const auto& item = h.backend().last_frame().world.at(0);
    // The two colours are multiplied channel by channel, alpha included: 1 * 0.5 gives the green
    // and 0.8 * 0.5 the alpha of 0.4.
    EXPECT_EQ(item.color, (engine::Color{0.5f, 0.5f, 0.25f, 0.4f}));
    // Flips travel as flags on the item beside its corners.
    EXPECT_TRUE(item.flip_y);
    EXPECT_FALSE(item.flip_x);
    EXPECT_EQ(item.sprite, &a);

    // One value is reused for all properties, because each reads only its own field: number for
    // alpha, color for color, sprite for sprite and flag for enabled. The name is turned into an
    // integer handle first, and the setter takes that handle.
    engine::AnimatedValue v;
    v.number = 0.25f;
    sr->set_animated_property(sr->animated_property("alpha"), v);
    EXPECT_EQ(sr->color.a, 0.25f);
    v.color = {0, 1, 0, 1};
    // Setting the whole colour also replaces the alpha of 0.25 set just before.
    sr->set_animated_property(sr->animated_property("color"), v);
    EXPECT_EQ(sr->color, (engine::Color{0, 1, 0, 1}));
    v.sprite = &b;
    sr->set_animated_property(sr->animated_property("sprite"), v);
    EXPECT_EQ(sr->sprite, &b);
    v.flag = false;
    sr->set_animated_property(sr->animated_property("enabled"), v);
    EXPECT_FALSE(sr->enabled());
    // A name this component does not know gives -1 instead of a handle.
    EXPECT_EQ(sr->animated_property("fill_amount"), -1);
    h.step();
    EXPECT_TRUE(h.backend().last_frame().world.empty());
}

// A mask acts on renderers anywhere below the mask's own parent, provided they ask for inside. The
// four renderers cover a direct sibling, one that does not ask, one a level deeper and one outside
// the shelf.
TEST(SpriteMaskClip, ClipsInsideRenderersUnderTheSameParent) {
    Harness h;
    add_camera(h);
    Sprite big = make_sprite({4, 4});
    Sprite window = make_sprite({2, 1});
    Object& shelf = h->create_object("shelf");
    shelf.transform.position = {10, 0, 0};
    Object& mask = h->create_object("mask", &shelf);
    mask.transform.position = {1, 0, 0};
    // The clip is the mask sprite's own bounds. The shelf at 10 and the mask at 1 put its centre
    // at 11, so a window 2 wide starts at x 10 and, 1 high, at y -0.5.
    mask.add_component<SpriteMask>()->sprite = &window;
    auto add = [&](const char* name, Object* parent,
                   engine::MaskInteraction interaction) -> Object& {
        Object& o = h->create_object(name, parent);
        auto* sr = o.add_component<SpriteRenderer>();
        sr->sprite = &big;
        sr->mask_interaction = interaction;
        return o;
    };
    add("inside", &shelf, engine::MaskInteraction::inside);
    add("unmasked", &shelf, engine::MaskInteraction::none);
    Object& box = h->create_object("box", &shelf);
    add("deep_inside", &box, engine::MaskInteraction::inside);
    add("elsewhere", nullptr, engine::MaskInteraction::inside);

    h.step();
    // Keeps the optional itself, so a renderer drawn without a clip can be told apart from one
    // that was not drawn at all.
    std::map<std::string, std::optional<Rect>> clip;
    for (const auto& item : h.backend().last_frame().world)
        clip[name_of(h, item.object_id)] = item.clip;
    ASSERT_EQ(clip.size(), 4u) << "the mask itself is not drawn";
    ASSERT_TRUE(clip["inside"].has_value());
    expect_rect(*clip["inside"], {10, -0.5f, 2, 1});
    ASSERT_TRUE(clip["deep_inside"].has_value());
    expect_rect(*clip["deep_inside"], {10, -0.5f, 2, 1});
    EXPECT_FALSE(clip["unmasked"].has_value());
    EXPECT_FALSE(clip["elsewhere"].has_value());

    // A disabled mask stops clipping, so inside renderers no longer carry a clip.
    mask.get_component<SpriteMask>()->set_enabled(false);
    h.step();
    for (const auto& item : h.backend().last_frame().world) EXPECT_FALSE(item.clip.has_value());
}

// orthographic_size is half the visible height, and the width follows from the aspect of the
// viewport in pixels, not of the whole screen. The last case has a viewport of 960 x 540 pixels
// starting at (960, 270), where a mapping that ignored the viewport's origin would fail.
TEST(CameraMapping, ScreenWorldRoundTripOnBothAspects) {
    struct Case {
        Vec2 screen;
        Rect viewport;
    };
    const std::vector<Case> cases = {
        {{1024, 768}, {0, 0, 1, 1}},
        {{1920, 1080}, {0, 0, 1, 1}},
        {{1920, 1080}, {0.5f, 0.25f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.x) + "x" + std::to_string(c.screen.y));
        Harness h;
        h.backend().set_screen_size(c.screen);
        Camera& cam = add_camera(h);
        cam.object().transform.position = {3, -2, -10};
        cam.orthographic_size = 5;
        cam.set_viewport(c.viewport);
        Rect px = cam.pixel_rect();
        float aspect = px.width / px.height;
        // The viewport's centre sees the camera; its top-right corner sees size*aspect, size off.
        Vec2 mid = cam.screen_to_world({px.x + px.width / 2, px.y + px.height / 2});
        EXPECT_NEAR(mid.x, 3, 1e-4f);
        EXPECT_NEAR(mid.y, -2, 1e-4f);
        Vec2 corner = cam.screen_to_world({px.x + px.width, px.y + px.height});
        EXPECT_NEAR(corner.x, 3 + 5 * aspect, 1e-3f);
        // The camera's y of -2 plus the half height of 5 gives 3, so screen y grows upwards like
        // world y.
        EXPECT_NEAR(corner.y, 3, 1e-4f);
        // Some points, such as (0, 0) in the last case, lie outside the viewport. The mapping is
        // not clamped there, or the round trip would not return them.
        for (Vec2 p :
             {Vec2{0, 0}, Vec2{17, 401}, Vec2{c.screen.x, c.screen.y}, Vec2{333.5f, 12.25f}}) {
            Vec2 back = cam.world_to_screen(cam.screen_to_world(p));
            EXPECT_NEAR(back.x, p.x, 1e-2f);
            EXPECT_NEAR(back.y, p.y, 1e-2f);
        }
        Vec2 w{-1.5f, 2.5f};
        Vec2 again = cam.screen_to_world(cam.world_to_screen(w));
        EXPECT_NEAR(again.x, w.x, 1e-4f);
        EXPECT_NEAR(again.y, w.y, 1e-4f);
    }
}

TEST(CameraMapping, MainCameraIsTheTaggedOneElseTheFirstAndFollowsChanges) {
    Harness h;
    Camera& first = add_camera(h, "first");
    Camera& tagged = add_camera(h, "tagged");
    // The tagged camera is the second one made, so it can win only by its tag.
    tagged.object().set_tag("MainCamera");
    // The colour marks this camera in the frame, which shows that drawing uses the same choice as
    // Camera::main.
    tagged.background = {1, 0, 0, 1};
    EXPECT_EQ(Camera::main(h.world()), &tagged);
    EXPECT_TRUE(tagged.is_main());
    EXPECT_FALSE(first.is_main());
    h.step();
    ASSERT_TRUE(h.backend().last_frame().camera.has_value());
    EXPECT_EQ(h.backend().last_frame().camera->background, tagged.background);

    // A disabled component and an inactive object both take a camera out of the choice, and
    // turning it back on returns it to its rank. With no active camera left the result is null.
    tagged.set_enabled(false);
    EXPECT_EQ(Camera::main(h.world()), &first);
    tagged.set_enabled(true);
    EXPECT_EQ(Camera::main(h.world()), &tagged);
    tagged.object().set_active(false);
    EXPECT_EQ(Camera::main(h.world()), &first);
    first.object().set_active(false);
    EXPECT_EQ(Camera::main(h.world()), nullptr);
    first.object().set_active(true);
    EXPECT_EQ(Camera::main(h.world()), &first);
    // The tagged camera is still inactive here, so destroying the first leaves none to choose. The
    // camera added next wins without a tag.
    h->destroy_at_once(first.object());
    EXPECT_EQ(Camera::main(h.world()), nullptr);
    Camera& late = add_camera(h, "late");
    EXPECT_EQ(Camera::main(h.world()), &late);
}

// Tests here write their scene file, and a layer file if they need one, before make_harness builds
// a world on that content. SetUp supplies the picture and the build list they share.
class RenderSceneTest : public ::testing::Test, protected testing_support::ScratchContent {
  protected:
    void SetUp() override {
        write("art/box.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>)");
        write("scenes/build_list.json", R"({"scenes": ["shop"]})");
    }
};

TEST_F(RenderSceneTest, SceneSetsEveryFieldAndLayersComeFromContent) {
    // The position in this list gives the identifier: Far is 0, Default 1 and Cart 2. The scene
    // names trolley's layer by name and wall's by number, and the checks read each back the other
    // way.
    write("sorting_layers.json", R"({"layers": ["Far", "Default", "Cart"]})");
    write("scenes/shop.json", R"({"objects": [
        {"name": "cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographic_size": 4, "background": "#102030", "viewport": [0, 0, 0.5, 1]}]},
        {"name": "trolley", "position": [1, 2], "components": [
            {"type": "SpriteRenderer", "sprite": "art/box.svg", "sorting_layer": "Cart", "order": 2,
             "color": "#ff0000", "material_color": [1, 1, 1, 0.5], "flip_x": true, "mask_interaction": "inside"}]},
        {"name": "wall", "components": [
            {"type": "SpriteRenderer", "sprite": "art/box.svg", "sorting_layer_id": 0}]},
        {"name": "mask", "components": [{"type": "SpriteMask", "sprite": "art/box.svg"}]}
    ]})");
    Harness& h = make_harness();
    ASSERT_TRUE(h->scenes().load_build_list());
    ASSERT_TRUE(h->scenes().load_now("shop"));
    h.step();
    auto* sr = h->find("trolley")->get_component<SpriteRenderer>();
    EXPECT_EQ(sr->sorting_layer_id(), 2);
    EXPECT_EQ(sr->sorting_order, 2);
    // Red from color times the half alpha of material_color, each read from a different notation
    // in the scene.
    EXPECT_EQ(sr->tint(), (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_TRUE(sr->flip_x);
    // The 200 x 100 picture measures 2 x 1 world units. Centred on (1, 2), it starts at x 0 and y
    // 1.5.
    expect_rect(sr->bounds(), {0, 1.5f, 2, 1});
    EXPECT_EQ(h->find("wall")->get_component<SpriteRenderer>()->sorting_layer(), "Far");
    const auto& frame = h.backend().last_frame();
    ASSERT_TRUE(frame.camera.has_value());
    EXPECT_EQ(frame.camera->orthographic_size, 4);
    EXPECT_EQ(frame.camera->viewport, (Rect{0, 0, 0.5f, 1}));
    EXPECT_EQ(drawn_names(h), (std::vector<std::string>{"wall", "trolley"}));
    ASSERT_TRUE(frame.world.at(1).clip.has_value()) << "a top-level mask clips top-level renderers";
    // The mask sits at the origin, so the clip is centred there and not on trolley.
    expect_rect(*frame.world.at(1).clip, {-1, -0.5f, 2, 1});
}

// An unknown value stops the scene from loading instead of falling back to a default, and the log
// names the field.
TEST_F(RenderSceneTest, BadMaskInteractionFailsTheScene) {
    write("scenes/shop.json", R"({"objects": [{"name": "x", "components": [
        {"type": "SpriteRenderer", "mask_interaction": "outside"}]}]})");
    Harness& h = make_harness();
    ASSERT_TRUE(h->scenes().load_build_list());
    EXPECT_FALSE(h->scenes().load_now("shop"));
    EXPECT_TRUE(h.logged("mask_interaction"));
}

}  // namespace

namespace {

// Content without a layer file draws in the program's fallback order, "Default" always there.
TEST(SortingLayerFallback, TheProgramGivesTheLayersWhenTheContentHasNone) {
    namespace fs = std::filesystem;
    struct Case {
        std::vector<std::string> fallback;
        std::vector<std::string> layers;
    };
    // A list that has Default keeps its order, and one without it gets Default added at the end,
    // so the identifiers of the given layers do not shift.
    const Case cases[] = {
        {{}, {"Default"}},
        {{"Far", "Default", "Near"}, {"Far", "Default", "Near"}},
        {{"Far", "Near"}, {"Far", "Near", "Default"}},
    };
    // The folder exists but has no layer file, which is what sends the world to its fallback list.
    fs::path empty_content = Harness::scratch_content_dir();
    fs::path data = Harness::scratch_content_dir();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fallback.size()) + " fallback layers");
        engine::WorldOptions options;
        options.content_root = empty_content;
        options.data_dir = data;
        options.echo_log = false;
        options.fallback_sorting_layers = c.fallback;
        engine::World world(options);
        // The reference belongs to this round's world, so the names are copied out and compared
        // before the world goes away.
        const engine::SortingLayers& layers = world.service<engine::Render>().sorting_layers();
        std::vector<std::string> names;
        for (int i = 0; i < layers.count(); ++i) names.push_back(layers.name(i));
        EXPECT_EQ(names, c.layers);
        EXPECT_EQ(layers.name(layers.default_id()), "Default");
        EXPECT_TRUE(world.log().contains("using the fallback sorting layers"));
    }
    // Removed after the loop, when no world is using the folders any more.
    fs::remove_all(empty_content);
    fs::remove_all(data);
}

}  // namespace
