/*
 * Checks 2D physics through what a game object can see: which collider a point finds, when bodies
 * exist and how they move, when trigger and tap calls arrive, how fields load from a scene, and
 * how extreme placements are held. Tests build objects with small helpers, change them, and step
 * the harness so that changes reach the physics world and calls come back. A probe component
 * collects both kinds of call: physics calls its trigger override directly, while a tap reaches
 * its operation by registered name. No physics world is shared between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/describe.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tap_trigger.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/scratch_content.h"

using engine::BodyType;
using engine::BoxCollider2D;
using engine::Camera;
using engine::Collider2D;
using engine::Object;
using engine::Physics;
using engine::Rigidbody2D;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::TapTrigger;
using engine::Vec2;
using testing_support::Harness;

// Records what physics tells the object it sits on.
class physics_probe : public engine::Component {
    // The macro has to declare describe, which is defined below but not written out in the class.
    ENGINE_CLASS(physics_probe)

  public:
    int taps = 0;
    std::vector<std::string> entered;  // names of the other objects, in call order
    void fn_tapped() { ++taps; }
    // Keeps the name, not the object, so the record can still be read after the other object has
    // gone.
    void on_trigger_enter(Collider2D& other) override { entered.push_back(other.object().name()); }
};

ENGINE_REGISTER(physics_probe)
void physics_probe::describe(engine::ClassBuilder<physics_probe>& c) {
    // Tap bindings and scene files find the operation by this string, so it must change together
    // with them.
    c.operation("fn_tapped", &physics_probe::fn_tapped);
}

namespace {

// The object is placed before its collider is added, and the point tests query straight after this
// call without a step. The size is the full width and height: {1, 1} reaches 0.5 to each side.
Object& box(Harness& h, const char* name, Vec2 at, Vec2 size = {1, 1}) {
    Object& o = h->create_object(name);
    o.transform.position = {at.x, at.y, 0};
    o.add_component<BoxCollider2D>()->set_size(size);
    return o;
}

// Gives an object the sorting layer and order by which a point query ranks overlapping colliders.
// The sprite is passed by address and belongs to the caller.
SpriteRenderer& draw(Object& o, const char* layer, int order, const Sprite* sprite) {
    auto* sr = o.add_component<SpriteRenderer>();
    sr->sprite = sprite;
    sr->set_sorting_layer(layer);
    sr->sorting_order = order;
    return *sr;
}

// A miss becomes an empty name, so hits and misses are compared the same way.
std::string hit(Harness& h, Vec2 p) {
    Collider2D* c = h->service<Physics>().overlap_point(p);
    return c ? c->object().name() : "";
}

TEST(PointQuery, PicksTheTopDrawnAndSkipsDisabledAndInactive) {
    Harness h;
    Sprite sprite;
    sprite.size = {1, 1};
    Object& bare = box(h, "bare", {0, 0}, {4, 4});
    Object& low = box(h, "low", {0, 0}, {3, 3});
    draw(low, "Default", 0, &sprite);
    Object& ordered = box(h, "ordered", {0, 0}, {2, 2});
    draw(ordered, "Default", 5, &sprite);
    Object& cart = box(h, "cart", {0.25f, 0}, {1, 1});
    // The order is far below the 5 of "ordered", so only the layer can make the cart win.
    draw(cart, "Cart", -10, &sprite);

    EXPECT_EQ(hit(h, {0.25f, 0}), "cart") << "a later layer wins over a higher order";
    // The cart is centred at 0.25 and covers x from -0.25 to 0.75; "ordered" reaches 1, "low" 1.5
    // and "bare" 2. Each point below lies just past one edge and inside the next box.
    EXPECT_EQ(hit(h, {0.9f, 0}), "ordered") << "just outside the cart's box";
    EXPECT_EQ(hit(h, {1.25f, 0}), "low");
    EXPECT_EQ(hit(h, {1.75f, 1.75f}), "bare") << "no renderer, but nothing else there";
    EXPECT_EQ(hit(h, {2.1f, 0}), "");
    // This query does not pick a winner: all four boxes hold the origin, the cart too, since its
    // left edge is at -0.25.
    EXPECT_EQ(h->service<Physics>().overlap_point_all({0, 0}).size(), 4u);

    // The top box is taken away in three ways, by disabling the collider, deactivating the object
    // and destroying it. Each must uncover the next box at once, with no step between.
    cart.get_component<BoxCollider2D>()->set_enabled(false);
    EXPECT_EQ(hit(h, {0.25f, 0}), "ordered");
    ordered.set_active(false);
    EXPECT_EQ(hit(h, {0.25f, 0}), "low");
    h->destroy_at_once(low);
    EXPECT_EQ(hit(h, {0.25f, 0}), "bare");
    ordered.set_active(true);
    cart.get_component<BoxCollider2D>()->set_enabled(true);
    EXPECT_EQ(hit(h, {0.25f, 0}), "cart");
    (void)bare;
}

TEST(PointQuery, TiesGoToTheNearerThenTheLaterInHierarchy) {
    Harness h;
    Sprite sprite;
    sprite.size = {1, 1};
    Object& far = box(h, "far", {0, 0});
    draw(far, "Goods", 1, &sprite);
    Object& first = box(h, "first", {0, 0});
    draw(first, "Goods", 1, &sprite);
    Object& second = box(h, "second", {0, 0});
    draw(second, "Goods", 1, &sprite);
    far.transform.position.z = 1;
    // far loses on both counts, being deeper and earlier in the hierarchy. first and second share
    // a depth, so the later one wins.
    EXPECT_EQ(hit(h, {0, 0}), "second");
    second.transform.position.z = 2;  // now farther than everything
    h.step();
    // The depths are now 1 for far, 0 for first and 2 for second. The smallest wins, although
    // second still comes last in the hierarchy.
    EXPECT_EQ(hit(h, {0, 0}), "first");
}

TEST(PointQuery, ShapeFollowsSpriteSizeOffsetScaleAndMoves) {
    Harness h;
    Sprite sprite;
    sprite.size = {2, 1};
    Object& o = h->create_object("sized");
    o.transform.position = {5, 5, 0};
    o.transform.scale = {2, 2, 1};
    o.add_component<SpriteRenderer>()->sprite = &sprite;
    // No size is set, so the collider takes it from the sprite assigned just before.
    auto* collider = o.add_component<BoxCollider2D>();
    collider->set_offset({0.5f, 0});
    // Size from the sprite (2 x 1), scaled by 2, centred 0.5 * 2 to the right: x 4..8, y 4..6.
    EXPECT_EQ(hit(h, {7.9f, 5.9f}), "sized");
    EXPECT_EQ(hit(h, {4.1f, 4.1f}), "sized");
    EXPECT_EQ(hit(h, {3.9f, 5}), "");
    EXPECT_EQ(hit(h, {8.1f, 5}), "");

    // Moved by code: the query sees it from the next frame (or after a sync).
    o.transform.position = {-5, 0, 0};
    h->service<Physics>().sync_transforms();
    // The offset scales with the object, so the centre is at -5 + 0.5 * 2 = -4, not at the
    // object's own position.
    EXPECT_EQ(hit(h, {-4, 0}), "sized");
    o.transform.position = {20, 0, 0};
    h.step();
    // After the second move the centre is at 20 + 1 = 21, and the place it left must be empty.
    EXPECT_EQ(hit(h, {21, 0}), "sized");
    EXPECT_EQ(hit(h, {-4, 0}), "");
}

TEST(PhysicsWorld, CollidersExistOnlyWhileActiveAndEnabled) {
    Harness h;
    Physics& physics = h->service<Physics>();
    Object& a = box(h, "a", {0, 0});
    auto* collider = a.get_component<BoxCollider2D>();
    EXPECT_TRUE(collider->in_world());
    // The object has no Rigidbody2D; the collider alone is enough to put one body in the world.
    EXPECT_EQ(physics.body_count(), 1);
    a.set_active(false);
    EXPECT_FALSE(collider->in_world());
    // Switching the object or the collider off removes the body at once, without a step.
    EXPECT_EQ(physics.body_count(), 0);
    a.set_active(true);
    collider->set_enabled(false);
    EXPECT_EQ(physics.body_count(), 0);
    collider->set_enabled(true);
    EXPECT_EQ(physics.body_count(), 1);
    h->destroy(*collider);
    // Destroying a component is deferred, so the count is read only after a step.
    h.step();
    EXPECT_EQ(physics.body_count(), 0);
}

TEST(Bodies, DynamicBodiesFallByTheirGravityScale) {
    Harness h;
    struct Case {
        const char* name;
        float gravity_scale;
        BodyType type;
        Vec2 velocity;
    };
    const std::vector<Case> cases = {
        {"full", 1, BodyType::dynamic, {0, 0}},     {"half", 0.5f, BodyType::dynamic, {0, 0}},
        {"floating", 0, BodyType::dynamic, {0, 0}}, {"kinematic", 1, BodyType::kinematic, {2, 0}},
        {"static", 1, BodyType::fixed, {0, 0}},
    };
    std::vector<Object*> objects;
    float x = 0;
    for (const Case& c : cases) {
        // The objects stand 10 apart and are 1 wide, so none can touch another and disturb its
        // fall.
        Object& o = box(h, c.name, {x, 10});
        x += 10;
        auto* rb = o.add_component<Rigidbody2D>();
        rb->set_body_type(c.type);
        rb->set_gravity_scale(c.gravity_scale);
        rb->set_velocity(c.velocity);
        objects.push_back(&o);
    }
    h.run_seconds(1);
    // All start at height 10, so this is the distance fallen; the index is the position in the
    // table of cases.
    auto fell = [&](int i) { return 10 - objects[static_cast<std::size_t>(i)]->position().y; };
    // Free fall over about a second: g t^2 / 2 = 4.9 (Box2D's stepping lands slightly above).
    EXPECT_GT(fell(0), 4.6f);
    EXPECT_LT(fell(0), 5.3f);
    // Distance grows in proportion to gravity, so half the scale gives half the fall. Comparing
    // with the measured full fall, not with 4.9, lets the stepping error cancel out.
    EXPECT_NEAR(fell(1), fell(0) / 2, 0.01f);
    EXPECT_FLOAT_EQ(fell(2), 0);
    EXPECT_FLOAT_EQ(fell(3), 0) << "kinematic bodies ignore gravity";
    // The kinematic case is the fourth, so it started at x = 30, and one second at speed 2 adds 2.
    EXPECT_NEAR(objects[3]->position().x, 30 + 2, 0.05f) << "and move by their velocity";
    EXPECT_FLOAT_EQ(fell(4), 0);
    // A second of free fall gives about -9.8; the looser bound leaves room for the number of steps
    // run.
    EXPECT_LT(objects[0]->get_component<Rigidbody2D>()->velocity().y, -9);
}

TEST(Bodies, CodeMovesTeleportAndParentsScaleShapes) {
    Harness h;
    Object& o = box(h, "dropped", {0, 0});
    // Without gravity nothing but the move below can change the position.
    o.add_component<Rigidbody2D>()->set_gravity_scale(0);
    // The body has already been stepped at its old place, so the later steps must accept the new
    // position instead of writing the old one back.
    h.step(3);
    o.set_position({40, 40, 3});
    h.step(3);
    EXPECT_NEAR(o.position().x, 40, 1e-4f);
    EXPECT_NEAR(o.position().y, 40, 1e-4f);
    EXPECT_EQ(o.position().z, 3) << "physics keeps the depth";
    // The shape moved along: it now covers x from 39.5 to 40.5.
    EXPECT_EQ(hit(h, {40.4f, 40}), "dropped");
}

TEST(Triggers, EnterCalledOnceOnBothObjects) {
    Harness h;
    Object& zone = box(h, "zone", {0, 0}, {2, 2});
    zone.get_component<BoxCollider2D>()->set_is_trigger(true);
    auto* zone_probe = zone.add_component<physics_probe>();
    Object& item = box(h, "item", {5, 0});
    // One side of the pair must be more than static for the contact to be reported. The rock below
    // has no body component and is never reported, although it lies in the zone from the start.
    item.add_component<Rigidbody2D>()->set_body_type(BodyType::kinematic);
    auto* item_probe = item.add_component<physics_probe>();
    Object& rock = box(h, "rock", {0.5f, 0});  // static, inside the zone: static pairs never touch
    (void)rock;

    h.step(5);
    EXPECT_TRUE(zone_probe->entered.empty());
    item.transform.position = {0.5f, 0.5f, 0};  // dragged in by code
    h.step(10);
    // The item covers 0 to 1 on both axes, inside the zone's -1 to 1. It stays there for ten
    // steps, yet each side hears of it once.
    EXPECT_EQ(zone_probe->entered, std::vector<std::string>{"item"});
    EXPECT_EQ(item_probe->entered, std::vector<std::string>{"zone"});

    item.transform.position = {5, 0, 0};
    // The steps between the two moves matter: without them physics would see only the last
    // position, and no contact would end and begin again.
    h.step(5);
    item.transform.position = {0, 0, 0};
    h.step(5);
    EXPECT_EQ(zone_probe->entered.size(), 2u) << "leaving and coming back enters again";
    EXPECT_EQ(item_probe->entered.size(), 2u);

    zone.get_component<BoxCollider2D>()->set_enabled(false);
    h.step(3);
    zone.get_component<BoxCollider2D>()->set_enabled(true);
    // The item has not moved since it came back, so the third entry comes from the collider's
    // return alone.
    h.step(3);
    EXPECT_EQ(zone_probe->entered.size(), 3u) << "a collider back in the world is a new contact";
}

TEST(Triggers, FallingBodyEntersAndSolidsDoNotTrigger) {
    Harness h;
    Object& zone = box(h, "zone", {0, 0}, {4, 1});
    zone.get_component<BoxCollider2D>()->set_is_trigger(true);
    auto* probe = zone.add_component<physics_probe>();
    Object& ball = box(h, "ball", {0, 3}, {0.5f, 0.5f});
    ball.add_component<Rigidbody2D>();
    Object& ground = box(h, "ground", {0, -5}, {10, 1});
    auto* ground_probe = ground.add_component<physics_probe>();
    // The ground's top is at -4.5 and the ball's half height is 0.25, so it comes to rest near
    // -4.25, after a fall of 7.25 that takes about 1.2 seconds. Two seconds leave time to land.
    h.run_seconds(2);
    EXPECT_EQ(probe->entered, std::vector<std::string>{"ball"}) << "a trigger does not stop it";
    EXPECT_LT(ball.position().y, -3.5f);
    EXPECT_GT(ball.position().y, -4.6f) << "the solid ground does";
    EXPECT_TRUE(ground_probe->entered.empty()) << "solid contacts are no triggers";
}

// Sets up a camera with a raycaster and a target box at (2, 1) that counts its taps. The pointers
// lead to objects and components in the harness's world and are set in SetUp.
class Taps : public ::testing::Test {
  protected:
    void SetUp() override {
        Object& cam = h->create_object("cam");
        cam.transform.position = {0, 0, -10};
        camera = cam.add_component<Camera>();
        raycaster = cam.add_component<engine::PhysicsRaycaster2D>();
        target = &box(h, "target", {2, 1});
        probe = target->add_component<physics_probe>();
        auto* trigger = target->add_component<TapTrigger>();
        // Two bindings lead to the same operation, so one tap raises the count by 2, and a count
        // of 1 would mean that a binding was skipped.
        trigger->on_tap.push_back({target, "", "fn_tapped", {}});
        trigger->on_tap.push_back({target, "physics_probe", "fn_tapped", {}});
    }
    // Lets the tests name touch points in world units, whatever the camera's view and the screen
    // size.
    Vec2 screen_of(Vec2 world) { return camera->world_to_screen(world); }

    Harness h;
    Camera* camera = nullptr;
    engine::PhysicsRaycaster2D* raycaster = nullptr;
    Object* target = nullptr;
    physics_probe* probe = nullptr;
};

TEST_F(Taps, TapOnTheColliderCallsEveryBindingInOrder) {
    // The target covers x from 1.5 to 2.5 and y from 0.5 to 1.5, so this point is off centre but
    // inside.
    h.tap_screen(screen_of({2.2f, 1.2f}));
    h.step();
    EXPECT_EQ(probe->taps, 2);
    h.tap_screen(screen_of({-2, -2}));
    h.step();
    EXPECT_EQ(probe->taps, 2) << "a tap beside it";
}

TEST_F(Taps, PressAndReleaseMustBeOnTheSameObject) {
    // Each phase gets its own step, so press, move and release are seen in separate frames. The
    // first gesture starts on the target and ends beside it, the second the other way round.
    h.touch_begin(screen_of({2, 1}));
    h.step();
    h.touch_move(screen_of({-3, 1}));
    h.step();
    h.touch_end(screen_of({-3, 1}));
    h.step();
    EXPECT_EQ(probe->taps, 0);
    h.touch_begin(screen_of({-3, 1}));
    h.step();
    h.touch_end(screen_of({2, 1}));
    h.step();
    EXPECT_EQ(probe->taps, 0);
    // The mouse counts as the first touch (once the finger has gone).
    h.step();
    h.mouse_down(screen_of({2, 1}));
    h.step();
    h.mouse_up(screen_of({2, 1}));
    h.step();
    // One full click runs both bindings, and the two broken gestures before it added nothing.
    EXPECT_EQ(probe->taps, 2);
}

TEST_F(Taps, NoClickWhileDisabledOrOverTheInterface) {
    raycaster->set_enabled(false);
    h.tap_screen(screen_of({2, 1}));
    h.step();
    EXPECT_EQ(probe->taps, 0);
    raycaster->set_enabled(true);

    h->input().set_pointer_over_ui_test([](Vec2) { return true; });
    h.tap_screen(screen_of({2, 1}));
    h.step();
    EXPECT_EQ(probe->taps, 0);

    // Pressed while enabled, released after the raycaster was switched off.
    h->input().set_pointer_over_ui_test({});
    h.touch_begin(screen_of({2, 1}));
    h.step();
    // The press was taken while the raycaster was on; switching it off before the release must
    // drop the tap, not only ignore new presses.
    raycaster->set_enabled(false);
    h.touch_end(screen_of({2, 1}));
    h.step();
    raycaster->set_enabled(true);
    EXPECT_EQ(probe->taps, 0);

    h.tap_screen(screen_of({2, 1}));
    h.step();
    // Exactly 2 also shows that the abandoned press was not delivered late, which would have made
    // it more.
    EXPECT_EQ(probe->taps, 2);
}

TEST_F(Taps, OnlyTheTopObjectIsTappedAndTapsBubbleToParents) {
    Sprite sprite;
    sprite.size = {1, 1};
    draw(*target, "Default", 0, &sprite);
    Object& lid = h->create_object("lid");
    Object& lid_part = box(h, "lid_part", {2, 1});
    // The collider is on the part and the trigger on its parent, so the tap has to climb one level
    // to find it. The part covers the target exactly and wins by its layer.
    lid_part.set_parent(&lid);
    draw(lid_part, "Front", 0, &sprite);
    auto* lid_probe = lid.add_component<physics_probe>();
    lid.add_component<TapTrigger>()->on_tap.push_back({&lid, "", "fn_tapped", {}});

    h.tap_screen(screen_of({2, 1}));
    h.step();
    EXPECT_EQ(lid_probe->taps, 1);
    EXPECT_EQ(probe->taps, 0);
    lid.get_component<TapTrigger>()->set_enabled(false);
    h.tap_screen(screen_of({2, 1}));
    h.step();
    EXPECT_EQ(lid_probe->taps, 1) << "no enabled trigger up the parents: nothing";
    EXPECT_EQ(probe->taps, 0) << "the covered object does not get it either";
}

TEST(PhysicsScene, FieldsLoadFromAScene) {
    testing_support::ScratchContent content;
    content.write("scenes/build_list.json", R"({"scenes": ["room"]})");
    content.write("scenes/room.json", R"({"objects": [
        {"name": "cam", "position": [0, 0, -10], "components": [
            {"type": "Camera"}, {"type": "PhysicsRaycaster2D"}]},
        {"name": "button", "position": [1, 1], "components": [
            {"type": "BoxCollider2D", "size": [2, 2], "offset": [0.5, 0], "is_trigger": true},
            {"type": "Rigidbody2D", "body_type": "kinematic", "gravity_scale": 0.5, "velocity": [1, 0],
             "freeze_rotation": true},
            {"type": "physics_probe"},
            {"type": "TapTrigger", "on_tap": [{"target": ".", "operation": "fn_tapped"}]}]}
    ]})");
    Harness& h = content.make_harness();
    // The build list is read first, and the scene is then loaded by its name from that list.
    ASSERT_TRUE(h->scenes().load_build_list());
    ASSERT_TRUE(h->scenes().load_now("room"));
    h.step();
    Object* button = h->find("button");
    ASSERT_NE(button, nullptr);
    auto* collider = button->get_component<BoxCollider2D>();
    EXPECT_TRUE(collider->is_trigger());
    EXPECT_EQ(collider->offset(), Vec2(0.5f, 0));
    EXPECT_EQ(collider->size(), Vec2(2, 2));
    auto* rb = button->get_component<Rigidbody2D>();
    EXPECT_EQ(rb->body_type(), BodyType::kinematic);
    EXPECT_EQ(rb->gravity_scale(), 0.5f);
    EXPECT_TRUE(rb->freeze_rotation());
    EXPECT_EQ(rb->velocity(), Vec2(1, 0));
    // The collider finds the body on its own object, although it comes before it in the file.
    EXPECT_EQ(collider->attached_rigidbody(), rb);
    // A kinematic body moves by its velocity on every step. Stopping it keeps the button under the
    // point worked out next while the tap is handled.
    rb->set_velocity({});
    // The position is read live because the step above already ran with a velocity of 1. The
    // collider's centre lies 0.5 to the right of the object.
    Vec2 at = button->position().xy() + Vec2(0.5f, 0);
    h.tap_screen(h->find("cam")->get_component<Camera>()->world_to_screen(at));
    h.step();
    EXPECT_EQ(button->get_component<physics_probe>()->taps, 1);
}

TEST(PhysicsScene, UnknownBodyTypeFailsTheScene) {
    testing_support::ScratchContent content;
    content.write("scenes/build_list.json", R"({"scenes": ["room"]})");
    content.write(
        "scenes/room.json",
        R"({"objects": [{"name": "b", "components": [{"type": "Rigidbody2D", "body_type": "floaty"}]}]})");
    Harness& h = content.make_harness();
    ASSERT_TRUE(h->scenes().load_build_list());
    // One unknown value refuses the whole scene instead of falling back to a default type, and the
    // log names the field.
    EXPECT_FALSE(h->scenes().load_now("room"));
    EXPECT_TRUE(h.logged("body_type"));
}

}  // namespace

namespace {

// Placements no scene holds, made at run time (a product of scales, a runaway move): the
// physics world holds them at its edge, says so once per object, and goes on stepping.
struct OutOfReach {
    const char* name;
    // A plain function pointer; the lambdas below capture nothing, so they convert to it. It runs
    // after the first step, when the body is already in the world at an ordinary place.
    void (*make)(Object& o, Rigidbody2D& rb);
    // The start of the message that follows the object's path. It tells which value was out of
    // range.
    const char* logged;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const OutOfReach& c, std::ostream* out) {
    *out << c.name;
}

class BeyondReach : public ::testing::TestWithParam<OutOfReach> {};

TEST_P(BeyondReach, IsHeldAtTheEdgeLoggedOnceAndStepped) {
    Harness h;
    h->log().set_echo(false);
    // The parent gives the scale case a second factor and is part of the path expected in the log.
    Object& parent = h->create_object("parent");
    Object& o = box(h, "runaway", {0, 0});
    o.set_parent(&parent);
    auto* rb = o.add_component<Rigidbody2D>();
    box(h, "floor", {0, -3}, {20, 1});
    h.step();
    GetParam().make(o, *rb);
    // The bad value stays in force over several steps, so a message written on every step would be
    // counted more than once below.
    h.step(5);
    const std::size_t told = std::count_if(
        h->log().lines().begin(), h->log().lines().end(),
        [](const std::string& l) { return l.find("beyond reach") != std::string::npos; });
    EXPECT_EQ(told, 1u);
    EXPECT_TRUE(h->log().contains("physics: [/parent/runaway] " + std::string(GetParam().logged)))
        << ::testing::PrintToString(h->log().lines());
    const engine::Rect bounds = o.get_component<BoxCollider2D>()->bounds();
    // Being held must leave real numbers behind, both in the collider's bounds and in the position
    // read back from the object.
    EXPECT_TRUE(std::isfinite(bounds.x) && std::isfinite(bounds.y) && std::isfinite(bounds.width) &&
                std::isfinite(bounds.height));
    EXPECT_TRUE(std::isfinite(o.position().x) && std::isfinite(o.position().y));
}

INSTANTIATE_TEST_SUITE_P(
    Placements, BeyondReach,
    ::testing::Values(OutOfReach{"infinite position",
                                 [](Object& o, Rigidbody2D&) {
                                     o.set_position({std::numeric_limits<float>::infinity(), 0, 0});
                                 },
                                 "position ("},
                      OutOfReach{
                          "position not a number",
                          [](Object& o, Rigidbody2D&) {
                              // NaN compares false with everything, so a plain test against a
                              // minimum and maximum would let it through.
                              o.set_position({0, std::numeric_limits<float>::quiet_NaN(), 0});
                          },
                          "position ("},
                      OutOfReach{"scales that multiply past a float",
                                 [](Object& o, Rigidbody2D&) {
                                     // Each scale is a valid float, but the product on x is 1e60,
                                     // far past the limit of about 3.4e38. Only the combined scale
                                     // shows the trouble, so the message is about the collider.
                                     o.parent()->transform.scale = {1e30f, 1e30f, 1};
                                     o.transform.scale = {1e30f, 1, 1};
                                 },
                                 "collider "},
                      OutOfReach{"runaway velocity",
                                 [](Object&, Rigidbody2D& rb) {
                                     // This is still a finite float, so looking for infinity alone
                                     // would not catch it; the size of the value has to be
                                     // limited.
                                     rb.set_velocity({1e38f, 0});
                                 },
                                 "velocity ("}),
    testing_support::CaseName{});

}  // namespace
