/*
 * Out-of-line parts of the 2D value types: stepping and blending of points and colours, and the
 * building, inverting and chaining of affine maps.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace engine {

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
    Vec3 delta = to - from;
    float dist = delta.length();
    // The zero test matters for a negative max_step, where the first test fails and the division
    // would be by zero.
    if (dist <= max_step || dist == 0.0f) return to;
    return from + delta * (max_step / dist);
}

Vec2 move_towards(Vec2 from, Vec2 to, float max_step) {
    Vec2 delta = to - from;
    float dist = delta.length();
    if (dist <= max_step || dist == 0.0f) return to;
    return from + delta * (max_step / dist);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = clamp01(t);
    return a + (b - a) * t;
}

Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

int round_half_even(float v) {
    return static_cast<int>(std::nearbyint(v));
}

float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

// Scale acts first, then rotation, then translation: 90 degrees with scale (2, 1) sends (1, 0) to
// about (0, 2) plus t.
Affine2 Affine2::trs(Vec2 t, float rotation_degrees, Vec2 s) {
    float rad = rotation_degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    if (det == 0.0f) return {0, 0, 0, 0, -tx, -ty};
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The translation goes back through the already inverted linear part, so that (tx, ty) returns
    // to the origin.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 operator*(const Affine2& o, const Affine2& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

}  // namespace engine
