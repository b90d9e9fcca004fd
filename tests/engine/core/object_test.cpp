// Objects, the tree, placement, components, lookups, copies and destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/case_name.h"
#include "tests/support/harness.h"
#include "tests/support/probe.h"

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;
using testing_support::Harness;
using testing_support::test_other;
using testing_support::test_probe;

// Turns objects into their names in the order given, so one comparison checks both membership and
// order, and a failure prints readable strings. The pointers are dereferenced unchecked, so the
// list must hold no null.
std::vector<std::string> names_of(const std::vector<Object*>& objects) {
    std::vector<std::string> out;
    for (Object* o : objects) out.push_back(o->name());
    return out;
}

// Does for probes what names_of does for objects, reading the label each test gave them.
std::vector<std::string> labels_of(const std::vector<test_probe*>& probes) {
    std::vector<std::string> out;
    for (auto* p : probes) out.push_back(p->label);
    return out;
}

// The probe's journal is static and outlives a test, so it is cleared on both sides. The harness
// is a member: gtest builds it before SetUp and destroys it after TearDown, so anything a probe
// records while the world comes down is cleared only by the next SetUp.
class Objects : public ::testing::Test {
  protected:
    void SetUp() override { test_probe::reset(); }
    void TearDown() override { test_probe::reset(); }
    // Adds a new probe on each call, even to an object that already has one; that is how one
    // object gets "m1" and "m2" below. The reference returned lets a caller chain a further
    // setting.
    test_probe& probe(Object& o, std::string label) {
        auto* p = o.add_component<test_probe>();
        p->label = std::move(label);
        return *p;
    }
    Harness h;
};

TEST_F(Objects, NamesTagsAndOrderedChildren) {
    Object& root = h->create_object("root");
    root.set_tag("Player");
    // The child b is made before a, so a list sorted by name would not pass for one in creation
    // order.
    Object& b = h->create_object("b", &root);
    Object& a = h->create_object("a", &root);
    Object& leaf = h->create_object("leaf", &a);
    EXPECT_EQ(root.tag(), "Player");
    EXPECT_EQ(root.child_count(), 2);
    EXPECT_EQ(root.child(0), &b);
    EXPECT_EQ(root.child(1), &a);
    // With two children the last index is 1; an index past it gives null instead of failing.
    EXPECT_EQ(root.child(2), nullptr);
    EXPECT_EQ(root.find_child("a"), &a);
    // The path starts below the object asked, so root's own name is not part of it.
    EXPECT_EQ(root.find_path("a/leaf"), &leaf);
    EXPECT_EQ(root.find_path("a/none"), nullptr);
    EXPECT_EQ(leaf.parent(), &a);
    std::vector<Object*> all;
    h->collect_objects(all, true);
    // A parent is listed before its children, and siblings keep their order: b before a.
    EXPECT_EQ(names_of(all), (std::vector<std::string>{"root", "b", "a", "leaf"}));
    // Moving a child makes it the last one; moving under its own descendant is refused.
    b.set_parent(&a);
    // With b gone, a slides from index 1 to 0, and b lands behind leaf as a's second child.
    EXPECT_EQ(root.child(0), &a);
    EXPECT_EQ(a.child(1), &b);
    // leaf sits under a, which sits under root, so this would close a loop. The call changes
    // nothing but the log, and root stays a root.
    root.set_parent(&leaf);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(h.logged("under its own child"));
}

TEST_F(Objects, ActivationOwnAndInHierarchy) {
    Object& p = h->create_object("p");
    Object& c = h->create_object("c", &p);
    Object& g = h->create_object("g", &c);
    // The first three flags are what each object is set to; the last two are what c and g should
    // then report for the whole chain above them.
    struct Row {
        bool p, c, g;
        bool c_in, g_in;
    };
    const Row rows[] = {{true, true, true, true, true},
                        {false, true, true, false, false},
                        {true, false, true, false, false},
                        {true, true, false, true, false},
                        {false, false, false, false, false}};
    // The same three objects serve every row, and each row sets all three flags, so nothing
    // carries over from the row before.
    for (const Row& r : rows) {
        p.set_active(r.p);
        c.set_active(r.c);
        g.set_active(r.g);
        // The own flag does not follow the parent: in the second row p is off, yet c still reports
        // itself on while it is inactive in the hierarchy.
        EXPECT_EQ(c.active_self(), r.c);
        EXPECT_EQ(c.active_in_hierarchy(), r.c_in) << r.p << r.c << r.g;
        EXPECT_EQ(g.active_in_hierarchy(), r.g_in) << r.p << r.c << r.g;
    }
    // Moving under an inactive parent deactivates; moving out activates again.
    p.set_active(false);
    // The last row left all three flags off. Without switching c and g on again, g would stay
    // inactive under q because of its own flag.
    c.set_active(true);
    g.set_active(true);
    Object& q = h->create_object("q");
    c.set_parent(&q);
    EXPECT_TRUE(g.active_in_hierarchy());
    c.set_parent(&p);
    EXPECT_FALSE(g.active_in_hierarchy());
}

// The world position is written as if the parent were a root; the test adds the grandparent's
// shift of (1, 1). The parent's scale and rotation double as the values expected of the child.
struct PlacementCase {
    const char* name;
    Vec3 parent_position;
    float parent_rotation;
    Vec3 parent_scale;
    Vec3 local;
    Vec3 world;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

// World position is the local one scaled, turned, then shifted by each parent in turn. For
// "scaled", (1, 1) times (2, 3) is (2, 3), plus the parent's (1, 0) is (3, 3), and the grandparent
// makes it (4, 4).
TEST_P(Placement, LocalAndWorld) {
    Harness h;
    const auto& pc = GetParam();
    Object& grand = h->create_object("grand");
    // The grandparent only shifts, so the expected values need no more than 1 added to x and y,
    // while the sum still has to climb two levels.
    grand.transform.position = {1, 1, 0};
    Object& parent = h->create_object("parent", &grand);
    parent.transform.position = pc.parent_position;
    parent.transform.rotation = pc.parent_rotation;
    parent.transform.scale = pc.parent_scale;
    Object& child = h->create_object("child", &parent);
    child.transform.position = pc.local;
    Vec3 w = child.position();
    EXPECT_NEAR(w.x, pc.world.x + 1, 1e-4);
    EXPECT_NEAR(w.y, pc.world.y + 1, 1e-4);
    EXPECT_NEAR(w.z, pc.world.z, 1e-4);
    // Setting the world position back gives the local one.
    child.transform.position = {};
    // The local position was zeroed first, so the right answer can come only from the inverse
    // calculation. For "scaled", (4, 4) less the shifts is (2, 3), and dividing by (2, 3) gives
    // (1, 1) again.
    child.set_position({pc.world.x + 1, pc.world.y + 1, pc.world.z});
    EXPECT_NEAR(child.transform.position.x, pc.local.x, 1e-4);
    EXPECT_NEAR(child.transform.position.y, pc.local.y, 1e-4);
    EXPECT_NEAR(child.transform.position.z, pc.local.z, 1e-4);
    // The child has no scale or rotation of its own, so it shows exactly the parent's.
    Vec3 s = child.lossy_scale();
    EXPECT_NEAR(s.x, pc.parent_scale.x, 1e-5);
    EXPECT_NEAR(s.y, pc.parent_scale.y, 1e-5);
    EXPECT_NEAR(child.rotation(), pc.parent_rotation, 1e-4);
}

// Angles are in degrees, counterclockwise: 90 takes (1, 0) to (0, 1). "rotated and scaled" goes to
// (2, 0) and then (0, 2), "mirrored" gives 5 - 2 = 3, and depth is a plain sum, -2 + 1 = -1.
INSTANTIATE_TEST_SUITE_P(
    Parents, Placement,
    ::testing::Values(PlacementCase{"plain", {2, 3, 0}, 0, {1, 1, 1}, {1, 0, 0}, {3, 3, 0}},
                      PlacementCase{"rotated", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
                      PlacementCase{"scaled", {1, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {3, 3, 0}},
                      PlacementCase{
                          "rotated and scaled", {0, 0, 0}, 90, {2, 2, 1}, {1, 0, 0}, {0, 2, 0}},
                      PlacementCase{"mirrored", {5, 0, 0}, 0, {-1, 1, 1}, {2, 1, 0}, {3, 1, 0}},
                      PlacementCase{"depth adds", {0, 0, -2}, 0, {1, 1, 1}, {0, 0, 1}, {0, 0, -1}}),
    testing_support::CaseName{});

TEST_F(Objects, ReparentKeepsWorldPlacementOrLocal) {
    Object& a = h->create_object("a");
    a.transform.position = {10, 0, 0};
    a.transform.rotation = 90;
    a.transform.scale = {2, 2, 1};
    Object& kept = h->create_object("kept");
    kept.transform.position = {12, 0, 0};
    kept.transform.scale = {4, 4, 1};
    // Keeping the world placement means new local values. The offset from a is (2, 0); undoing the
    // turn of 90 gives (0, -2), undoing the scale gives (0, -1). The local scale becomes 4 / 2 = 2
    // and the local rotation -90.
    kept.set_parent(&a, true);
    EXPECT_NEAR(kept.position().x, 12, 1e-4);
    EXPECT_NEAR(kept.position().y, 0, 1e-4);
    EXPECT_NEAR(kept.lossy_scale().x, 4, 1e-4);
    EXPECT_NEAR(kept.rotation(), 0, 1e-4);
    Object& local = h->create_object("local");
    local.transform.position = {1, 0, 0};
    // Here the local numbers stand and the object jumps instead: (1, 0) doubles to (2, 0), turns
    // to (0, 2), and a's position makes it (10, 2).
    local.set_parent(&a, false);
    EXPECT_NEAR(local.transform.position.x, 1, 1e-6);
    EXPECT_NEAR(local.position().x, 10, 1e-4);
    EXPECT_NEAR(local.position().y, 2, 1e-4);
}

TEST_F(Objects, ComponentsOnObjectParentsAndChildren) {
    Object& root = h->create_object("root");
    Object& mid = h->create_object("mid", &root);
    Object& off = h->create_object("off", &root);
    Object& deep = h->create_object("deep", &mid);
    probe(root, "r");
    probe(mid, "m1");
    probe(mid, "m2").set_enabled(false);  // disabled components still count
    probe(off, "o");
    probe(deep, "d");
    off.set_active(false);
    auto* other = deep.add_component<test_other>();

    // With two probes on one object, the one added first is returned.
    EXPECT_EQ(mid.get_component<test_probe>()->label, "m1");
    EXPECT_EQ(mid.get_component<test_other>(), nullptr);
    // The search upwards starts at the object itself, so deep finds its own components before any
    // ancestor's.
    EXPECT_EQ(deep.get_component_in_parent<test_other>(), other);
    EXPECT_EQ(deep.get_component_in_parent<test_probe>()->label, "d");
    // The only test_other is on deep, below mid, and an upward search does not look there.
    EXPECT_EQ(mid.get_component_in_parent<test_other>(), nullptr);
    EXPECT_EQ(root.get_component_in_children<test_other>(), other);
    EXPECT_EQ(labels_of(root.get_components_in_children<test_probe>()),
              (std::vector<std::string>{"r", "m1", "m2", "d"}));
    // The walk goes depth first: "d", two levels down under mid, comes before "o" on root's other
    // child. The flag lets inactive objects in.
    EXPECT_EQ(labels_of(root.get_components_in_children<test_probe>(true)),
              (std::vector<std::string>{"r", "m1", "m2", "d", "o"}));
    // The object asked gets no exception: off is inactive, so its own probe is skipped without the
    // flag.
    EXPECT_EQ(off.get_component_in_children<test_probe>(), nullptr);
    EXPECT_EQ(off.get_component_in_children<test_probe>(true)->label, "o");

    // Removing: deferred reads empty to lookups at once; the handle empties at the end of
    // the frame. At once empties the handle too.
    Ref<test_probe> m1 = mid.get_component<test_probe>();
    mid.destroy_component(*m1);
    EXPECT_EQ(mid.get_component<test_probe>()->label, "m2");
    EXPECT_TRUE(m1);
    h.step();
    EXPECT_FALSE(m1);
    // The handle is taken before the removal, because a raw pointer cannot tell that its component
    // has gone.
    Ref<test_other> gone = other;
    deep.destroy_component(*other, true);
    EXPECT_FALSE(gone);
    EXPECT_EQ(root.get_component_in_children<test_other>(), nullptr);
    // What is left on deep is the probe "d"; removing one component leaves its neighbours alone.
    EXPECT_EQ(deep.components().size(), 1u);
}

TEST_F(Objects, FindByNameAndTag) {
    Object& a = h->create_object("shelf");
    Object& hidden = h->create_object("hidden", &a);
    hidden.set_active(false);
    Object& under_hidden = h->create_object("item", &hidden);
    Object& visible_item = h->create_object("item");
    visible_item.set_tag("Goods");
    under_hidden.set_tag("Goods");
    Object& second = h->create_object("shelf");

    EXPECT_EQ(h->find("shelf"), &a);  // the first in hierarchy order
    EXPECT_EQ(h->find("hidden"), nullptr);
    EXPECT_EQ(h->find_any("hidden"), &hidden);
    // The item under hidden comes earlier in the hierarchy and its own flag is on, but its parent
    // is inactive, so find passes over it. find_any does not.
    EXPECT_EQ(h->find("item"), &visible_item);
    EXPECT_EQ(h->find_any("item"), &under_hidden);
    EXPECT_EQ(h->find("Shelf"), nullptr);  // exact names only
    EXPECT_EQ(h->find_with_tag("Goods"), &visible_item);
    // Both items carry the tag; the one under the inactive parent is left out.
    EXPECT_EQ(h->find_all_with_tag("Goods").size(), 1u);
    EXPECT_EQ(h->find_with_tag("None"), nullptr);

    // An object being destroyed is skipped by every lookup at once.
    h->destroy(a);
    // No step has run since the destroy, so the lookups must pass over the whole subtree by
    // themselves: hidden and its item go along with the shelf.
    EXPECT_EQ(h->find("shelf"), &second);
    EXPECT_EQ(h->find_any("hidden"), nullptr);
    EXPECT_EQ(h->find_any("item"), &visible_item);
    std::vector<Object*> all;
    h->collect_objects(all, true);
    EXPECT_EQ(names_of(all), (std::vector<std::string>{"item", "shelf"}));
}

TEST_F(Objects, DestroyDeferredOrAtOnceEmptiesHandles) {
    Object& a = h->create_object("a");
    Object& child = h->create_object("child", &a);
    test_probe& pa = probe(child, "c");
    // One handle each on the destroyed object, its child and the child's component: all three must
    // empty, although only the parent is named in the call.
    Ref<Object> ra = &a, rc = &child;
    Ref<test_probe> rp = &pa;
    h->destroy(a);
    EXPECT_TRUE(ra);
    // Reading through the plain references is allowed here because deletion waits for the end of
    // the frame. After the step below, a, child and pa must not be touched, only the handles.
    EXPECT_TRUE(a.is_being_destroyed());
    EXPECT_TRUE(child.is_being_destroyed());
    h.step();
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rp);
    EXPECT_TRUE(h->roots().empty());

    Object& b = h->create_object("b");
    Ref<Object> rb = &b;
    h->destroy_at_once(b);
    // Unlike the deferred way, the handle, the lookup and the root list are all empty before any
    // step, and the reference b must not be used again.
    EXPECT_FALSE(rb);
    EXPECT_EQ(h->find_any("b"), nullptr);
    EXPECT_TRUE(h->roots().empty());
    h.step();  // the memory goes at the end of the frame; nothing is touched twice
    // An empty handle compares equal to another empty one, and to nothing live.
    EXPECT_EQ(ra, rb);
    // A handle that never held anything equals one whose object has gone.
    EXPECT_EQ(Ref<Object>(), ra);
}

TEST_F(Objects, CopyOfLiveObjectRemapsInnerReferences) {
    Object& outside = h->create_object("outside");
    Object& original = h->create_object("cart");
    original.set_tag("Cart");
    original.transform.position = {3, 4, 0};
    Object& wheel = h->create_object("wheel", &original);
    test_probe& body = probe(original, "body");
    test_probe& spin = probe(wheel, "spin");
    spin.set_enabled(false);
    body.target = &wheel;    // inside: follows the copy
    body.partner = &spin;    // inside component: follows the copy
    spin.target = &outside;  // outside: stays
    body.count = 7;

    Object& parent = h->create_object("parent");
    parent.transform.position = {10, 0, 0};
    parent.transform.scale = {2, 2, 1};

    // Keeping the world placement gives the copy a local position of ((3 - 10) / 2, 4 / 2) =
    // (-3.5, 2) and a local scale of 0.5. Only the top object's name gets the suffix; the child is
    // still found as "wheel".
    Object& kept = h->instantiate(original, &parent, true);
    EXPECT_EQ(kept.name(), "cart(Clone)");
    EXPECT_EQ(kept.tag(), "Cart");
    EXPECT_EQ(kept.parent(), &parent);
    EXPECT_NEAR(kept.position().x, 3, 1e-4);
    EXPECT_NEAR(kept.position().y, 4, 1e-4);
    EXPECT_NEAR(kept.lossy_scale().x, 1, 1e-4);
    Object* kept_wheel = kept.find_child("wheel");
    ASSERT_NE(kept_wheel, nullptr);
    auto* kept_body = kept.get_component<test_probe>();
    auto* kept_spin = kept_wheel->get_component<test_probe>();
    ASSERT_NE(kept_body, nullptr);
    ASSERT_NE(kept_spin, nullptr);
    EXPECT_EQ(kept_body->count, 7);
    EXPECT_EQ(kept_body->target.get(), kept_wheel);
    EXPECT_EQ(kept_body->partner.get(), kept_spin);
    EXPECT_EQ(kept_spin->target.get(), &outside);
    EXPECT_FALSE(kept_spin->enabled());

    // Without it the original's local values are reused under the parent: x is 10 + 2 * 3 = 16 and
    // y is 2 * 4 = 8.
    Object& local = h->instantiate(original, &parent, false);
    EXPECT_NEAR(local.transform.position.x, 3, 1e-6);
    EXPECT_NEAR(local.position().x, 16, 1e-4);
    EXPECT_NEAR(local.position().y, 8, 1e-4);
    // The original is untouched.
    EXPECT_EQ(body.target.get(), &wheel);
    // Both copies went under parent, so the original still has just its wheel.
    EXPECT_EQ(original.child_count(), 1);
}

TEST_F(Objects, CopyOfTemplateWithParent) {
    auto content = Harness::scratch_content_dir();
    std::filesystem::create_directories(content / "templates");
    // The target is a path from the template's own top object. Each copy must resolve it to its
    // own icon, not to that of another copy with the same names.
    std::ofstream(content / "templates/slot.json") << R"({
        "name": "slot", "position": [1, 2], "children": [{"name": "icon"}],
        "components": [{"type": "test_probe", "label": "slot", "target": "/slot/icon"}]})";
    std::ofstream(content / "templates/broken.json")
        << R"({"name": "b", "components": [{"type": "nope"}]})";
    {
        // The inner block ends this harness before the content directory is deleted below.
        Harness th(1, content);
        Object& parent = th->create_object("parent");
        parent.transform.position = {10, 10, 0};
        const auto* t = th->assets().object_template("templates/slot.json");
        ASSERT_NE(t, nullptr);
        // Copying a template returns a pointer, since it can fail and give null; copying a live
        // object returns a reference.
        Object* a = th->instantiate(*t, &parent);
        Object* b = th->instantiate(*t);
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(a->parent(), &parent);
        // The template's position is local: under the parent x is 10 + 1 = 11, and without a
        // parent y stays 2.
        EXPECT_NEAR(a->position().x, 11, 1e-5);
        EXPECT_NEAR(b->position().y, 2, 1e-5);
        EXPECT_EQ(a->get_component<test_probe>()->target.get(), a->find_child("icon"));
        EXPECT_EQ(b->get_component<test_probe>()->target.get(), b->find_child("icon"));
        // Each copy is woken and enabled before instantiate returns, so the two pairs do not mix.
        // No step has run, so nothing else is recorded.
        EXPECT_EQ(test_probe::journal(), "slot.awake slot.on_enable slot.awake slot.on_enable");

        const auto* broken = th->assets().object_template("templates/broken.json");
        ASSERT_NE(broken, nullptr);
        // Counting first proves that the failure adds exactly one line. That line must name the
        // template, the object and the index of the component at fault.
        std::size_t before = th->log().lines().size();
        EXPECT_EQ(th->instantiate(*broken), nullptr);
        ASSERT_EQ(th->log().lines().size(), before + 1);
        EXPECT_NE(th->log().lines().back().find("[templates/broken.json] /b: components[0]"),
                  std::string::npos)
            << th->log().lines().back();
    }
    std::filesystem::remove_all(content);
}

TEST(Random, SeededRangesAndSphere) {
    engine::Random a(42), b(42), c(43);
    std::vector<int> first, second, third;
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.range(0, 1000));
        second.push_back(b.range(0, 1000));
        third.push_back(c.range(0, 1000));
    }
    // Equal seeds must agree on all twenty draws; a different seed only has to differ somewhere.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);

    struct IntRow {
        int min, max;
    };
    for (IntRow r : {IntRow{0, 3}, IntRow{-2, 2}, IntRow{5, 6}}) {
        // One counter for each value, with the minimum moved to slot 0: for -2 to 2 there are four
        // slots, and a draw of 1 lands in slot 3.
        std::vector<int> seen(static_cast<std::size_t>(r.max - r.min), 0);
        for (int i = 0; i < 2000; ++i) {
            int v = a.range(r.min, r.max);
            ASSERT_GE(v, r.min);
            ASSERT_LT(v, r.max);  // the upper bound is never drawn
            ++seen[static_cast<std::size_t>(v - r.min)];
        }
        for (int n : seen) EXPECT_GT(n, 0) << r.min << ".." << r.max;
    }
    // An empty range gives its lower bound.
    EXPECT_EQ(a.range(4, 4), 4);

    // Each starts at the opposite end, so the first draw can replace them. Of 20000 even draws
    // about twenty should fall below 0.001, enough to show that both ends are reached.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = a.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(a.range(2.5f, 2.5f), 2.5f);

    for (int i = 0; i < 1000; ++i) {
        Vec3 p = a.inside_unit_sphere();
        ASSERT_LE(p.length(), 1.0f + 1e-6f);
    }

    // The world's source follows the harness seed.
    Harness h1(7), h2(7);
    // The range is wide, so two unrelated sources would hardly agree by chance.
    EXPECT_EQ(h1->random().range(0, 1 << 30), h2->random().range(0, 1 << 30));
}

TEST(Log, LinesAreKeptForTests) {
    Harness h;
    h->log().write("first line");
    h->log().write("second");
    // The harness may have written lines of its own, so only a minimum is required and the newest
    // line is checked.
    ASSERT_GE(h->log().lines().size(), 2u);
    EXPECT_EQ(h->log().lines().back(), "second");
    EXPECT_TRUE(h.logged("first"));
    EXPECT_FALSE(h.logged("third"));
}

TEST(Log, OnlyTheNewestLinesAreKeptAndEveryLineIsCounted) {
    engine::Log log;
    log.set_echo(false);
    log.write("a");
    log.write("b");
    log.write("c");
    log.set_kept_lines(2);
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"b", "c"})) << "the oldest goes at once";
    log.write("d");
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"c", "d"}));
    EXPECT_EQ(log.written(), 4u) << "dropped lines still count";
    log.set_kept_lines(0);
    log.write("e");
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"e"})) << "never fewer than one";
    EXPECT_EQ(log.written(), 5u);
}

// A behaviour that notes the same thing every frame must not cost a still scene a write to
// the log's file each frame: repeats are kept and counted, and echoed as one count.
TEST(Log, RepeatsAreEchoedAsOneCountWhenTheNextLineComes) {
    // Capturing starts before the log exists and is read after the inner block, because the log's
    // destructor writes the last pending count.
    testing::internal::CaptureStderr();
    {
        engine::Log log;
        log.write("1.3333334");
        log.write("1.3333334");
        log.write("1.3333334");
        log.write("scene: loaded");
        log.write("1.3333334");
        log.write("1.3333334");
        EXPECT_EQ(log.written(), 6u);
        EXPECT_EQ(log.lines().size(), 6u) << "every repeat is kept for tests";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "1.3333334\n(2 more times: 1.3333334)\nscene: loaded\n1.3333334\n"
              "(1 more time: 1.3333334)\n")
        << "the count of the last line's repeats is echoed when the log ends";
}

}  // namespace

namespace {

// A behaviour's notes for its developer stay out of a player's log unless asked for.
TEST(Log, DebugLinesAreDroppedUntilTheDebugLevelIsOn) {
    engine::Log log;
    log.set_echo(false);
    EXPECT_FALSE(log.debug_on());
    log.debug("XD");
    log.write("checkout: slot has no number");
    EXPECT_EQ(log.lines(), (std::deque<std::string>{"checkout: slot has no number"}));
    // A dropped debug line is not counted, unlike a kept line that is later pushed out by newer
    // ones.
    EXPECT_EQ(log.written(), 1u);
    log.set_debug(true);
    log.debug("XD");
    EXPECT_TRUE(log.contains("XD"));
}

}  // namespace
