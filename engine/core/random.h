#pragma once
// The one random source of the game. A fixed seed makes a whole run repeatable.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace engine {

class Random {
  public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint32_t s) { engine_.seed(s); }
    // From min (included) to max (excluded); min when the range is empty.
    int range(int min, int max);
    // From min to max, both included.
    float range(float min, float max);
    // A float in [0, 1].
    float value() { return range(0.0f, 1.0f); }
    // A point inside the unit sphere (uniformly, by rejection).
    Vec3 inside_unit_sphere();

  private:
    std::mt19937 engine_;
};

}  // namespace engine
