#include "engine/core/random.h"

namespace engine {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Drawn by hand rather than with std::uniform_int_distribution so that a seed gives the
    // same trip on every standard library.
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    std::uint32_t limit = std::uint32_t(0xFFFFFFFFu) - (std::uint32_t(0xFFFFFFFFu) % span);
    std::uint32_t r;
    do r = static_cast<std::uint32_t>(engine_());
    while (r >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(r % span));
}

float Random::range(float min, float max) {
    double unit = static_cast<double>(engine_()) / 4294967295.0;  // [0, 1], both ends reachable
    return static_cast<float>(min + (static_cast<double>(max) - min) * unit);
}

Vec3 Random::inside_unit_sphere() {
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace engine
