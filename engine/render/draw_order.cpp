/*
 * Decides which of two items is drawn first: compare_sort_keys by layer, order and depth,
 * hierarchy_before by place in the object tree. The latter lists each object's ancestors from the
 * root down, skips the shared part and compares where the first differing pair stands among its
 * siblings.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

int compare_sort_keys(const SortKey& a, const SortKey& b) {
    if (a.layer != b.layer) return a.layer < b.layer ? -1 : 1;
    if (a.order != b.order) return a.order < b.order ? -1 : 1;
    // The test is reversed for z: with 5 against 2, a is farther and gives -1.
    if (a.z != b.z) return a.z > b.z ? -1 : 1;
    return 0;
}

namespace {
// Most objects sit a handful of levels deep; a small fixed buffer avoids allocating.
constexpr int max_inline_depth = 32;

int chain_of(const Object& o, const Object** out) {
    int n = 0;
    for (const Object* p = &o; p; p = p->parent()) ++n;
    // Parents are met from the object upwards, so filling from the end leaves the root at out[0];
    // out needs room for the whole depth.
    int i = n;
    for (const Object* p = &o; p; p = p->parent()) out[--i] = p;
    return n;
}

int depth_of(const Object& o) {
    int n = 0;
    for (const Object* p = &o; p; p = p->parent()) ++n;
    return n;
}

int index_among(const std::vector<std::unique_ptr<Object>>& list, const Object* o) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == o) return static_cast<int>(i);
    return -1;
}
}  // namespace

bool hierarchy_before(const Object& a, const Object& b) {
    if (&a == &b) return false;
    const Object* ca_inline[max_inline_depth];
    const Object* cb_inline[max_inline_depth];
    std::vector<const Object*> ca_heap, cb_heap;
    const Object** ca = ca_inline;
    const Object** cb = cb_inline;
    if (int d = depth_of(a); d > max_inline_depth)
        ca_heap.resize(static_cast<std::size_t>(d)), ca = ca_heap.data();
    if (int d = depth_of(b); d > max_inline_depth)
        cb_heap.resize(static_cast<std::size_t>(d)), cb = cb_heap.data();
    int na = chain_of(a, ca);
    int nb = chain_of(b, cb);
    int i = 0;
    while (i < na && i < nb && ca[i] == cb[i]) ++i;
    if (i == na) return true;   // a is an ancestor of b
    if (i == nb) return false;  // b is an ancestor of a
    // At i 0 the roots already differ, so the world's top-level list is searched instead.
    const Object* parent = i == 0 ? nullptr : ca[i - 1];
    const auto& siblings = parent ? parent->children() : a.world().roots();
    return index_among(siblings, ca[i]) < index_among(siblings, cb[i]);
}

}  // namespace engine
