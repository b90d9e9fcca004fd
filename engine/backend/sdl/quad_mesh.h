#pragma once
// Turns one draw item's quad into triangles: the whole picture, or the part left by a fill
// (a shrunken quad for horizontal and vertical, a fan over the filled angle for radial).
// Pure geometry, no SDL, so the cutting rules can be checked on their own.
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct MeshVertex {
    Vec2 position;  // same space as the corners given
    Vec2 uv;        // texture coordinates, v = 0 at the top row of the picture
};

struct QuadMesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;  // triangles
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

// Corners are bottom-left, bottom-right, top-right, top-left of the unflipped picture.
struct QuadShape {
    std::array<Vec2, 4> corners;
    bool flip_x = false;
    bool flip_y = false;
    FillMethod fill = FillMethod::none;
    float fill_amount = 1;
    int fill_origin = 0;
    bool fill_clockwise = true;
    // The part of the unflipped picture that need be drawn, s from its left edge to its
    // right, t from its bottom edge to its top (see limit_to_shown_part).
    float shown_s0 = 0, shown_s1 = 1, shown_t0 = 0, shown_t1 = 1;
};

QuadShape quad_shape_of(const DrawItem& item, const std::array<Vec2, 4>& corners);
// Limits the shape to `shown` (fractions of the picture as stored, v down), through its flips.
void limit_to_shown_part(QuadShape& shape, float u0, float v0, float u1, float v1);

// Replaces `mesh` with the triangles of the visible part; leaves it empty when nothing shows.
void build_quad_mesh(const QuadShape& shape, QuadMesh& mesh);

}  // namespace engine
