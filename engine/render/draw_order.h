#pragma once
// How world items are ordered back to front: sorting layer, then sorting order, then the
// farther z first, then hierarchy order.
#include <cstdint>

namespace engine {

class Object;

struct SortKey {
    int layer = 0;  // the sorting layer's place, back to front
    int order = 0;  // the sorting order within the layer
    float z = 0;    // world z; larger is farther, drawn first
};

// -1 when `a` is drawn behind `b`, 1 when in front, 0 when the keys tie (then hierarchy
// order decides).
int compare_sort_keys(const SortKey& a, const SortKey& b);

// True when `a` comes before `b` in hierarchy order (depth first, parent before children,
// children in order; top-level objects in the world's order). An object is before its
// descendants. False for the same object.
bool hierarchy_before(const Object& a, const Object& b);

}  // namespace engine
