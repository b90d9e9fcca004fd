#include "engine/backend/sdl/quad_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float pi = 3.14159265358979f;

Vec2 mix(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

// (s, t) runs over the unflipped picture: s from its left edge to its right, t from its
// bottom edge to its top. Bilinear so that a quad skewed by its parents still maps evenly.
MeshVertex vertex_at(const QuadShape& shape, float s, float t) {
    const auto& c = shape.corners;
    const Vec2 position = mix(mix(c[0], c[1], s), mix(c[3], c[2], s), t);
    const Vec2 uv{shape.flip_x ? 1 - s : s, shape.flip_y ? t : 1 - t};
    return {position, uv};
}

void add_rectangle(const QuadShape& shape, float s0, float s1, float t0, float t1, QuadMesh& mesh) {
    mesh.vertices.push_back(vertex_at(shape, s0, t0));
    mesh.vertices.push_back(vertex_at(shape, s1, t0));
    mesh.vertices.push_back(vertex_at(shape, s1, t1));
    mesh.vertices.push_back(vertex_at(shape, s0, t1));
    for (int index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(index);
}

// The point where a ray from the picture's centre at `degrees` (counter-clockwise from the
// right) leaves the unit square.
Vec2 square_edge_point(float degrees) {
    const float radians = degrees * pi / 180.0f;
    const float dx = std::cos(radians);
    const float dy = std::sin(radians);
    const float reach = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * reach, 0.5f + dy * reach};
}

void add_radial_fan(const QuadShape& shape, float amount, QuadMesh& mesh) {
    static constexpr float origin_degrees[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    const float start = origin_degrees[std::clamp(shape.fill_origin, 0, 3)];
    const float direction = shape.fill_clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 360.0f;

    // Progress along the sweep at which each corner of the square is passed; the fan needs a
    // point there or the filled wedge would cut across the corner.
    float stops[6];
    int stop_count = 0;
    stops[stop_count++] = 0;
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        float progress = std::fmod(direction * (corner - start), 360.0f);
        if (progress < 0) progress += 360.0f;
        if (progress > 0 && progress < sweep) stops[stop_count++] = progress;
    }
    // At most four corners: an insertion sort (std::sort on this little array trips g++ 12's
    // bounds warning at -O3).
    for (int i = 2; i < stop_count; ++i)
        for (int j = i; j > 1 && stops[j] < stops[j - 1]; --j) std::swap(stops[j], stops[j - 1]);
    stops[stop_count++] = sweep;

    mesh.vertices.push_back(vertex_at(shape, 0.5f, 0.5f));
    for (int i = 0; i < stop_count; ++i) {
        const Vec2 p = square_edge_point(start + direction * stops[i]);
        mesh.vertices.push_back(vertex_at(shape, p.x, p.y));
    }
    for (int i = 1; i < stop_count; ++i) {
        mesh.indices.push_back(0);
        mesh.indices.push_back(i);
        mesh.indices.push_back(i + 1);
    }
}

}  // namespace

QuadShape quad_shape_of(const DrawItem& item, const std::array<Vec2, 4>& corners) {
    QuadShape shape;
    shape.corners = corners;
    shape.flip_x = item.flip_x;
    shape.flip_y = item.flip_y;
    shape.fill = item.fill;
    shape.fill_amount = item.fill_amount;
    shape.fill_origin = item.fill_origin;
    shape.fill_clockwise = item.fill_clockwise;
    return shape;
}

void limit_to_shown_part(QuadShape& shape, float u0, float v0, float u1, float v1) {
    shape.shown_s0 = shape.flip_x ? 1 - u1 : u0;
    shape.shown_s1 = shape.flip_x ? 1 - u0 : u1;
    shape.shown_t0 = shape.flip_y ? v0 : 1 - v1;
    shape.shown_t1 = shape.flip_y ? v1 : 1 - v0;
}

void build_quad_mesh(const QuadShape& shape, QuadMesh& mesh) {
    mesh.clear();
    const float amount = std::clamp(shape.fill_amount, 0.0f, 1.0f);
    if (shape.fill == FillMethod::none || amount >= 1.0f) {
        // Only the part with anything to show: see-through margins cost a GPU as much to
        // blend as any other pixel.
        add_rectangle(shape, shape.shown_s0, shape.shown_s1, shape.shown_t0, shape.shown_t1, mesh);
        return;
    }
    if (!(amount > 0.0f)) return;
    const bool from_far_side = shape.fill_origin == 1;  // right for horizontal, top for vertical
    switch (shape.fill) {
        case FillMethod::horizontal:
            if (from_far_side)
                add_rectangle(shape, 1 - amount, 1, 0, 1, mesh);
            else
                add_rectangle(shape, 0, amount, 0, 1, mesh);
            break;
        case FillMethod::vertical:
            if (from_far_side)
                add_rectangle(shape, 0, 1, 1 - amount, 1, mesh);
            else
                add_rectangle(shape, 0, 1, 0, amount, mesh);
            break;
        case FillMethod::radial360:
            add_radial_fan(shape, amount, mesh);
            break;
        case FillMethod::none:
            break;
    }
}

}  // namespace engine
