// The extremes of four numbers, and values that trail a target.
#pragma once

#include "engine/math/vector.h"

namespace lumbrel::inline QuilDev {

namespace QuilMath {
constexpr float Min(float a, float b, float c, float d) {
    return std::min({a, b, c, d});
}
constexpr float Max(float a, float b, float c, float d) {
    return std::max({a, b, c, d});
}
}  // namespace QuilMath

template <class T>
struct Smooth {
    Smooth() = default;
    explicit Smooth(T start) : target(start), value(start) {}

    T target{0};
    T value{0};

    // Covers this fraction of the way that is left.
    void Update(float dt) { value = Lerp(value, target, dt); }
};

using SmoothFloat = Smooth<float>;
using SmoothVector2 = Smooth<Vec2>;

}  // namespace lumbrel::inline QuilDev
