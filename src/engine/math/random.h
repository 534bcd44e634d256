// A small random generator that gives the same numbers for a seed on every platform.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace lumbrel {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // The game's own source. Assign to it to repeat a run.
    static Random& shared();

    std::uint64_t Next();

    // In 0..count - 1; 0 when there is nothing to choose from.
    int Index(int count);

    // Both ends are included.
    int Between(int min, int max) { return min + Index(max - min + 1); }
    float Range(float min, float max);
    float Value() { return Range(0, 1); }

    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state_;
};

}  // namespace lumbrel
