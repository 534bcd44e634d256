/*
 * Derives integers, floats and points from one 64-bit stream, so the order of draws decides the
 * results.
 */
#include "engine/math/random.h"

namespace lumbrel {

Random& Random::shared() {
    static Random random(1);
    return random;
}

// A Weyl sequence through a 64-bit mixer (SplitMix64).
std::uint64_t Random::Next() {
    std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

int Random::Index(int count) {
    // Scales the upper 32 bits instead of taking a remainder: with a count of 6, a draw of
    // 0x80000000 gives 3.
    return count > 0 ? static_cast<int>((Next() >> 32) * count >> 32) : 0;
}

float Random::Range(float min, float max) {
    constexpr float kLargestDraw = 0xFFFFFF;
    return Lerp(min, max, static_cast<float>(Next() >> 40) / kLargestDraw);
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace lumbrel
