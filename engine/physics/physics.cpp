/*
 * Keeps one Box2D body for each scene object with a collider or rigidbody in the world, and
 * carries placements, trigger contacts and taps between the two sides. Components join and leave
 * through the enable and disable calls, which create the shared body on first use and destroy it
 * with its last user. In a fixed step, object placements flow into Box2D, the world steps, the
 * results flow back, and only then are trigger overlaps gathered and delivered, so callbacks run
 * while no body list is being walked. Tap handling at the start of a frame uses the same point
 * query as game code.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_body.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/physics/tap_trigger.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

using detail::PhysicsBody;

namespace {
constexpr float degrees_to_radians = 3.14159265358979f / 180.0f;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;
// Box2D wants shapes with some area; a collider left without size becomes a speck.
constexpr float min_half_extent = 0.0005f;

// Box2D asserts that every number it is given is finite, and huge ones overflow inside it.
// Nothing in a game of a few screens lies this far from the origin or is this large; content
// reading refuses such numbers, but a product of scales at run time may still make one. It is
// held at the edge (not a number: at 0) and logged once per object.
constexpr float physics_reach = 1.0e6f;

// The NaN test comes first because clamp compares, and every comparison with NaN is false, so NaN
// would pass through. 2.0e6 becomes 1.0e6, and -3 stays -3.
float within_reach(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, -physics_reach, physics_reach);
}

// "/Parent/Child", for log lines.
std::string path_of(const Object& object) {
    std::string path;
    for (const Object* o = &object; o; o = o->parent()) path.insert(0, "/" + o->name());
    return path;
}

// Packs the slot index into the high half and the generation into the low half, so keys sort by
// index first. Index 3 with generation 2 gives 0x300000002. A slot reused under a new generation
// gets a new key.
std::uint64_t key_of(SlotId id) {
    return (std::uint64_t{id.index} << 32) | id.generation;
}

b2BodyType to_box2d(BodyType type) {
    switch (type) {
        case BodyType::dynamic:
            return b2_dynamicBody;
        case BodyType::kinematic:
            return b2_kinematicBody;
        case BodyType::fixed:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum; such a body stays still.
    return b2_staticBody;
}

// Undoes the cast made in create_fixture, the one place that makes fixtures, so the user data here
// is a Collider2D.
Collider2D* collider_of(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

struct PointQuery : b2QueryCallback {
    b2Vec2 point;
    std::vector<Collider2D*>* hits;
    bool ReportFixture(b2Fixture* f) override {
        // QueryAABB reports fixtures whose enlarged broad-phase box meets the query box, so the
        // exact shape test is still needed.
        if (f->TestPoint(point)) hits->push_back(collider_of(f));
        // Returning true keeps the query going; false would end it at the first fixture.
        return true;
    }
};

// Adds every collider whose shape holds the point, in no particular order.
void colliders_at(b2World& world, Vec2 point, std::vector<Collider2D*>& hits) {
    PointQuery query;
    query.point = b2Vec2(point.x, point.y);
    query.hits = &hits;
    b2AABB box;
    box.lowerBound = query.point;
    box.upperBound = query.point;
    world.QueryAABB(&query, box);
}

// Collects candidates only. fixed_step tests the shapes itself afterwards, since their boxes may
// meet while the shapes do not.
struct BoxQuery : b2QueryCallback {
    std::vector<b2Fixture*>* found;
    bool ReportFixture(b2Fixture* f) override {
        found->push_back(f);
        return true;
    }
};

// True when `a` is drawn above `b`; objects without a renderer lie at the bottom.
bool drawn_above(const Collider2D& a, const Collider2D& b) {
    const Object& oa = a.object();
    const Object& ob = b.object();
    // Two colliders on one object share its place in the drawing order, so neither is above the
    // other.
    if (&oa == &ob) return false;
    const SpriteRenderer* ra = oa.get_component<SpriteRenderer>();
    const SpriteRenderer* rb = ob.get_component<SpriteRenderer>();
    if (ra && rb) return Render::drawn_before(*rb, *ra);
    if (ra || rb) return ra != nullptr;
    // With no renderer on either side, the object that comes later in the hierarchy is on top.
    return hierarchy_before(ob, oa);
}
}  // namespace

// The state behind Physics. by_object owns the PhysicsBody records, and bodies lists the same
// records by raw pointer, so the two must gain and lose entries together.
struct Physics::Impl {
    explicit Impl(Log& l) : log(l) {}
    Log& log;
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::unordered_map<std::uint64_t, std::unique_ptr<PhysicsBody>> by_object;
    std::vector<PhysicsBody*> bodies;  // in creation order, for repeatable steps
    std::vector<Ref<PhysicsRaycaster2D>> raycasters;

    struct Press {
        bool active = false;  // pressed off the interface while a raycaster listened
        Ref<Object> object;   // under the press; may be empty (pressed on nothing)
    } press;

    // One overlap found in this step, with a belonging to first and b to second. The raw pointers
    // are used only inside fixed_step, before any callback runs; what outlives that is held as
    // keys or Refs.
    struct TriggerPair {
        std::uint64_t first, second;  // collider handles, ordered
        Collider2D* a;
        Collider2D* b;
    };
    // The pairs that overlapped at the end of the last fixed step. They are keyed by collider and
    // not by fixture, so rebuilding a shape does not make a lasting contact look new.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching;  // sorted
    struct Pending {
        Ref<Collider2D> a, b;
    };
    std::vector<Pending> pending;
    // Scratch kept from step to step so a step allocates nothing once they have grown.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> touching_next;
    std::vector<Pending> delivering;
    std::vector<Ref<Component>> listeners;

    // Starts at a frame number the clock does not reach in practice, so the first query syncs.
    std::uint64_t synced_frame = std::numeric_limits<std::uint64_t>::max();
    std::vector<Collider2D*> hits;
    std::vector<b2Fixture*> found;
    std::vector<TriggerPair> pairs;

    // `value` held within reach; the first time one of the body's is not, a line says so.
    Vec2 reachable(PhysicsBody& b, const char* what, Vec2 value) {
        const Vec2 held{within_reach(value.x), within_reach(value.y)};
        // NaN is unequal to everything, itself included, so a NaN replaced by 0 is logged as well.
        // The flag belongs to the body, so a bad position also silences a later bad velocity on
        // the same object.
        if (!(held == value) && !b.told_out_of_reach) {
            b.told_out_of_reach = true;
            const Object* o = b.object.get();
            log.write("physics: [" + (o ? path_of(*o) : std::string("?")) + "] " + what + " (" +
                      std::to_string(value.x) + ", " + std::to_string(value.y) +
                      ") is beyond reach; held at (" + std::to_string(held.x) + ", " +
                      std::to_string(held.y) + ")");
        }
        return held;
    }
    float reachable(PhysicsBody& b, const char* what, float value) {
        return reachable(b, what, Vec2{value, 0}).x;
    }

    // Finds or creates the body shared by all of an object's physics components. A new one starts
    // static and empty, so the caller must attach a collider or rigidbody at once:
    // release_if_empty runs only when one is taken away.
    PhysicsBody& body_for(Object& object) {
        auto& slot = by_object[key_of(object.slot_id())];
        if (!slot) {
            slot = std::make_unique<PhysicsBody>();
            slot->object = &object;
            Vec3 p = object.position();
            Vec3 s = object.lossy_scale();
            // The record keeps the object's own numbers, while Box2D gets the held ones.
            // sync_transforms compares against the record, so an object lying beyond reach is not
            // teleported again at every step.
            slot->position = p.xy();
            slot->rotation = object.rotation();
            slot->scale = s.xy();
            const Vec2 at = reachable(*slot, "position", p.xy());
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(at.x, at.y);
            def.angle = reachable(*slot, "rotation", slot->rotation) * degrees_to_radians;
            slot->body = world.CreateBody(&def);
            bodies.push_back(slot.get());
        }
        return *slot;
    }

    // Call this after the component has been removed from the record, or the record still looks
    // used. When it does release, b is destroyed and the caller must not touch it again.
    void release_if_empty(PhysicsBody& b) {
        if (!b.colliders.empty() || b.rigidbody) return;
        world.DestroyBody(b.body);
        bodies.erase(std::find(bodies.begin(), bodies.end(), &b));
        // Searches by address and not by key, so it works even if the object's Ref is already
        // empty. This erase comes last because it frees b.
        for (auto it = by_object.begin(); it != by_object.end(); ++it)
            if (it->second.get() == &b) {
                by_object.erase(it);
                break;
            }
    }

    // Makes the Box2D box from the collider's local box and the scale stored in the body. It
    // leaves b.colliders alone, so rebuild_shapes can call it while looping over that list.
    void create_fixture(PhysicsBody& b, Collider2D& c) {
        Collider2D::LocalBox box = c.local_box();
        const Vec2 offset =
            reachable(b, "collider offset", {box.center.x * b.scale.x, box.center.y * b.scale.y});
        const Vec2 half =
            reachable(b, "collider size", {box.size.x * b.scale.x / 2, box.size.y * b.scale.y / 2});
        b2Vec2 center(offset.x, offset.y);
        // A mirrored object has a negative scale, but SetAsBox needs positive half extents. Width
        // 2 at scale -3 gives half.x = -3 and hx = 3. The offset keeps its sign, so the box still
        // lands on the mirrored side.
        float hx = std::max(std::abs(half.x), min_half_extent);
        float hy = std::max(std::abs(half.y), min_half_extent);
        b2PolygonShape shape;
        shape.SetAsBox(hx, hy, center, 0.0f);
        b2FixtureDef def;
        def.shape = &shape;
        // With a density of 1 the mass of a dynamic body equals the area of its shapes: a 2 by 1
        // box weighs 2.
        def.density = 1.0f;
        def.friction = 0.4f;
        def.isSensor = c.is_trigger();
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        // Box2D copies the shape, so the local one may go out of scope.
        c.fixture_ = b.body->CreateFixture(&def);
        c.body_ = &b;
    }

    // Copies the rigidbody's settings to the body, or makes the body static when there is none.
    // Velocity is left out; enable_rigidbody and set_body_velocity handle it.
    void apply_rigidbody(PhysicsBody& b) {
        Rigidbody2D* rb = b.rigidbody;
        if (!rb) {
            b.body->SetType(b2_staticBody);
            return;
        }
        b.body->SetType(to_box2d(rb->body_type_));
        b.body->SetGravityScale(reachable(b, "gravity scale", rb->gravity_scale_));
        b.body->SetFixedRotation(rb->freeze_rotation_);
        // A sleeping body is not simulated, so without this a new gravity scale would show no
        // effect until something else woke it.
        b.body->SetAwake(true);
    }

    void rebuild_shapes(PhysicsBody& b) {
        for (Collider2D* c : b.colliders) {
            b.body->DestroyFixture(c->fixture_);
            create_fixture(b, *c);
        }
    }
};

Physics::Physics(World& world) : Service(world), impl_(std::make_unique<Impl>(world.log())) {
    // The point query sorts by the drawing model; make sure it exists before any frame
    // loop walks the services.
    world.service<Render>();
}

Physics::~Physics() {
    // Components may outlive the service in a torn-down world; leave them nothing to free.
    for (PhysicsBody* b : impl_->bodies) {
        for (Collider2D* c : b->colliders) c->fixture_ = nullptr, c->body_ = nullptr;
        if (b->rigidbody) b->rigidbody->body_ = nullptr;
    }
}

Vec2 Physics::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

// Gravity belongs to no object, so it is held within reach without a log line.
void Physics::set_gravity(Vec2 g) {
    impl_->world.SetGravity(b2Vec2(within_reach(g.x), within_reach(g.y)));
}

int Physics::body_count() const {
    return static_cast<int>(impl_->bodies.size());
}

// --- components ----------------------------------------------------------------------------

void Physics::enable_collider(Collider2D& c) {
    // A set fixture_ means the collider is already in the world, so a repeated call does nothing
    // and the body cannot list it twice.
    if (c.fixture_ || !c.is_active_and_enabled()) return;
    PhysicsBody& b = impl_->body_for(c.object());
    impl_->create_fixture(b, c);
    b.colliders.push_back(&c);
}

void Physics::disable_collider(Collider2D& c) {
    if (!c.fixture_) return;
    PhysicsBody& b = *c.body_;
    b.body->DestroyFixture(c.fixture_);
    // The collider must leave the list before release_if_empty looks at it, and body_ must be read
    // before it is cleared below.
    b.colliders.erase(std::find(b.colliders.begin(), b.colliders.end(), &c));
    c.fixture_ = nullptr;
    c.body_ = nullptr;
    impl_->release_if_empty(b);
}

// Swaps the fixture for one built from the current shape and trigger flag. The collider keeps its
// place in the body's list, and one that is not in the world is skipped, since enabling it reads
// the current values anyway.
void Physics::rebuild_collider(Collider2D& c) {
    if (!c.fixture_) return;
    PhysicsBody& b = *c.body_;
    b.body->DestroyFixture(c.fixture_);
    impl_->create_fixture(b, c);
}

void Physics::enable_rigidbody(Rigidbody2D& rb) {
    if (rb.body_ || !rb.is_active_and_enabled()) return;
    PhysicsBody& b = impl_->body_for(rb.object());
    b.rigidbody = &rb;
    rb.body_ = &b;
    // Sets the body type before the velocity: body_for makes a static body, and Box2D ignores a
    // velocity set on a static one.
    impl_->apply_rigidbody(b);
    const Vec2 v = impl_->reachable(b, "velocity", rb.velocity_);
    b.body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Physics::disable_rigidbody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    PhysicsBody& b = *rb.body_;
    // Saves the simulated velocity so that enabling again resumes with it. This has to come first:
    // body_velocity needs body_, and turning the body static sets its Box2D velocity to zero.
    rb.velocity_ = body_velocity(rb);
    b.rigidbody = nullptr;
    rb.body_ = nullptr;
    impl_->apply_rigidbody(b);
    impl_->release_if_empty(b);
}

void Physics::rigidbody_changed(Rigidbody2D& rb) {
    if (rb.body_) impl_->apply_rigidbody(*rb.body_);
}

// Outside the world the component's stored velocity is the answer; inside it, Box2D's live one is.
Vec2 Physics::body_velocity(const Rigidbody2D& rb) const {
    if (!rb.body_) return rb.velocity_;
    b2Vec2 v = rb.body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Physics::set_body_velocity(Rigidbody2D& rb, Vec2 wanted) {
    if (!rb.body_) return;
    const Vec2 v = impl_->reachable(*rb.body_, "velocity", wanted);
    rb.body_->body->SetLinearVelocity(b2Vec2(v.x, v.y));
    if (!(v == Vec2{})) rb.body_->body->SetAwake(true);
}

void Physics::add_raycaster(PhysicsRaycaster2D& r) {
    impl_->raycasters.push_back(&r);
}

// Disabling any raycaster forgets the current press, so a release that comes later taps nothing.
void Physics::raycaster_disabled(PhysicsRaycaster2D&) {
    impl_->press.active = false;
}

// --- placement -----------------------------------------------------------------------------

void Physics::sync_transforms() {
    // Marks this frame as synced for the point queries. A fixed step marks it too, so a query
    // later in the same frame does not sync again.
    impl_->synced_frame = world().clock().frame_count();
    for (PhysicsBody* b : impl_->bodies) {
        Object* o = b->object.get();
        if (!o) continue;
        Vec3 p = o->position();
        float rotation = o->rotation();
        // Only placements that differ from the record are sent, so bodies that only the simulation
        // moves are not teleported onto their own results.
        if (!(p.xy() == b->position) || rotation != b->rotation) {
            b->position = p.xy();
            b->rotation = rotation;
            const Vec2 at = impl_->reachable(*b, "position", p.xy());
            b->body->SetTransform(b2Vec2(at.x, at.y),
                                  impl_->reachable(*b, "rotation", rotation) * degrees_to_radians);
            if (b->body->GetType() != b2_staticBody) b->body->SetAwake(true);
        }
        Vec2 scale = o->lossy_scale().xy();
        // The scale is baked into the fixtures, so a new scale means building them again. b->scale
        // is stored first because create_fixture reads it.
        if (!(scale == b->scale)) {
            b->scale = scale;
            impl_->rebuild_shapes(*b);
        }
    }
}

void Physics::step_world() {
    sync_transforms();
    impl_->world.Step(Clock::fixed_step, velocity_iterations, position_iterations);
    for (PhysicsBody* b : impl_->bodies) {
        // Static and sleeping bodies write nothing back, so their objects keep the placement they
        // have.
        if (b->body->GetType() == b2_staticBody || !b->body->IsAwake()) continue;
        Object* o = b->object.get();
        if (!o) continue;
        b2Vec2 p = b->body->GetPosition();
        // Physics knows only x and y; the object's own z is kept.
        o->set_position({p.x, p.y, o->position().z});
        if (!b->body->IsFixedRotation()) o->set_rotation(b->body->GetAngle() / degrees_to_radians);
        // Keep what the object reads back, so rounding through the parents is not taken for
        // a move by code at the next step.
        b->position = o->position().xy();
        b->rotation = o->rotation();
    }
}

// --- triggers ------------------------------------------------------------------------------

void Physics::fixed_step() {
    step_world();

    // Box2D makes no contacts between two non-dynamic bodies, but a kinematic or dragged body
    // entering a static trigger must count, so trigger overlaps are found here.
    Impl& m = *impl_;
    // Finds the trigger pairs that overlap now, compares them with those of the last step, and
    // queues the new ones. If touching holds (1,2) and this step finds (1,2) and (1,3), only (1,3)
    // is queued. A pair that parts drops out of the list, so meeting again counts as new.
    m.pairs.clear();
    for (PhysicsBody* b : m.bodies) {
        for (Collider2D* c : b->colliders) {
            if (!c->is_trigger()) continue;
            m.found.clear();
            BoxQuery query;
            query.found = &m.found;
            m.world.QueryAABB(&query, c->fixture_->GetAABB(0));
            for (b2Fixture* f : m.found) {
                b2Body* other = f->GetBody();
                // Colliders on the same object never trigger each other.
                if (other == b->body) continue;
                if (other->GetType() == b2_staticBody && b->body->GetType() == b2_staticBody)
                    continue;
                if (!b2TestOverlap(c->fixture_->GetShape(), 0, f->GetShape(), 0,
                                   b->body->GetTransform(), other->GetTransform()))
                    continue;
                Collider2D* d = collider_of(f);
                std::uint64_t kc = key_of(c->slot_id()), kd = key_of(d->slot_id());
                // Puts the smaller key first. When both colliders are triggers the pair is found
                // from each side; keys 5 and 9 then give (5,9) twice, which unique below reduces
                // to one.
                if (kc < kd)
                    m.pairs.push_back({kc, kd, c, d});
                else
                    m.pairs.push_back({kd, kc, d, c});
            }
        }
    }
    // Sorting puts equal pairs side by side for unique, and leaves the list in the order
    // binary_search needs when it becomes touching. It also makes new contacts go out in key
    // order.
    std::sort(m.pairs.begin(), m.pairs.end(),
              [](const Impl::TriggerPair& x, const Impl::TriggerPair& y) {
                  return x.first != y.first ? x.first < y.first : x.second < y.second;
              });
    m.pairs.erase(std::unique(m.pairs.begin(), m.pairs.end(),
                              [](const Impl::TriggerPair& x, const Impl::TriggerPair& y) {
                                  return x.first == y.first && x.second == y.second;
                              }),
                  m.pairs.end());
    auto& now = m.touching_next;
    now.clear();
    for (const auto& p : m.pairs) {
        now.emplace_back(p.first, p.second);
        if (!std::binary_search(m.touching.begin(), m.touching.end(), now.back()))
            m.pending.push_back({p.a, p.b});
    }
    // now refers to touching_next, so the swap stores this step's pairs and leaves the old list as
    // scratch, cleared at the next step.
    m.touching.swap(now);
    dispatch_triggers();
}

void Physics::dispatch_triggers() {
    // Only fixed_step calls this, and no trigger callback can step the world, so the scratch
    // lists are never in use twice.
    Impl& m = *impl_;
    auto& pending = m.delivering;
    pending.clear();
    pending.swap(m.pending);
    auto& listeners = m.listeners;
    auto deliver = [&listeners](const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        Collider2D* s = self.get();
        // An earlier callback may have destroyed either collider or deactivated the object, so
        // this is checked for each delivery and not once for the whole list.
        if (!s || !other || !s->object().active_in_hierarchy()) return;
        listeners.clear();
        // Takes a snapshot as Refs, because a callback may add or remove components on this object
        // while the loop runs.
        for (const auto& c : s->object().components()) listeners.push_back(c.get());
        for (const auto& r : listeners) {
            Component* c = r.get();
            // Looked up again for every listener, since the one before may have destroyed the
            // other collider.
            Collider2D* o = other.get();
            if (!c || !o) continue;
            c->on_trigger_enter(*o);
        }
    };
    for (const auto& p : pending) {
        deliver(p.a, p.b);
        deliver(p.b, p.a);
    }
    pending.clear();
}

// --- queries -------------------------------------------------------------------------------

std::vector<Collider2D*> Physics::overlap_point_all(Vec2 point) {
    // Object moves made after the frame's first sync are not seen here unless sync_transforms is
    // called or a step runs.
    if (impl_->synced_frame != world().clock().frame_count()) sync_transforms();
    std::vector<Collider2D*> hits;
    colliders_at(impl_->world, point, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](Collider2D* a, Collider2D* b) { return drawn_above(*a, *b); });
    return hits;
}

Collider2D* Physics::overlap_point(Vec2 point) {
    if (impl_->synced_frame != world().clock().frame_count()) sync_transforms();
    std::vector<Collider2D*>& hits = impl_->hits;
    hits.clear();
    colliders_at(impl_->world, point, hits);
    // Keeps the top collider in one pass, without a sort. On a tie the first one found stays,
    // which matches the stable sort in overlap_point_all.
    Collider2D* top = nullptr;
    for (Collider2D* c : hits)
        if (!top || drawn_above(*c, *top)) top = c;
    return top;
}

// --- taps ----------------------------------------------------------------------------------

void Physics::begin_frame() {
    handle_taps();
}

// Pairs a press with its release, possibly frames apart. The press stores the object under the
// pointer, and the release taps it only if that same object is on top at the release point.
void Physics::handle_taps() {
    Impl& m = *impl_;
    PhysicsRaycaster2D* raycaster = nullptr;
    m.raycasters.erase(std::remove_if(m.raycasters.begin(), m.raycasters.end(),
                                      [](const Ref<PhysicsRaycaster2D>& r) { return !r; }),
                       m.raycasters.end());
    // The first enabled raycaster in the order they were added is used. Disabled ones stay in the
    // list and can serve again later.
    for (const auto& r : m.raycasters)
        if (r->is_active_and_enabled()) {
            raycaster = r.get();
            break;
        }
    if (!raycaster) {
        m.press.active = false;
        return;
    }
    Camera* camera = raycaster->camera();
    if (!camera) return;
    Input& input = world().input();
    const PointerGesture& g = input.gesture();
    // Press first, then release: a quick tap brings both within one frame.
    if (g.went_down()) {
        m.press.active = !input.is_over_ui(g.press_position());
        Collider2D* under =
            m.press.active ? overlap_point(camera->screen_to_world(g.press_position())) : nullptr;
        // Stores the object and not the collider, so a release over another collider of the same
        // object still taps. An empty Ref means the press hit nothing, and its release then does
        // nothing.
        m.press.object = under ? &under->object() : nullptr;
    }
    // A press that began over the interface left active false, so its release is ignored even if
    // it ends over a world object.
    if (!g.went_up() || !m.press.active) return;
    m.press.active = false;
    Object* pressed = m.press.object.get();
    // pressed is also null when the object was destroyed between press and release.
    if (g.cancelled() || !pressed || input.is_over_ui(g.position())) return;
    Collider2D* under = overlap_point(camera->screen_to_world(g.position()));
    if (under && &under->object() == pressed) tap(*pressed);
}

void Physics::tap(Object& object) {
    // The nearest object up the parents that has an enabled TapTrigger handles the tap.
    for (Object* o = &object; o; o = o->parent()) {
        std::vector<TapTrigger*> triggers;
        o->get_components(triggers);
        // Holds Refs because one trigger's handler may destroy or disable the next; each is
        // checked again just before its call.
        std::vector<Ref<TapTrigger>> live;
        for (TapTrigger* t : triggers)
            if (t->is_active_and_enabled()) live.emplace_back(t);
        // An object whose triggers are all disabled does not block the tap; the search goes on to
        // its parent.
        if (live.empty()) continue;
        for (const auto& r : live)
            if (TapTrigger* t = r.get(); t && t->is_active_and_enabled()) t->tap();
        // Leaves without reading o again, since a handler may have destroyed it.
        return;
    }
}

}  // namespace engine
