/*
 * Finds the two keys around a time and blends them, smoothly for `Curve` and linearly for
 * `Gradient`. Outside the keys both ends are the same key, which holds its value.
 */
#include "engine/math/curve.h"

namespace lumbrel {
namespace {

// Calls `blend(from, to, fraction)` for the two keys around `time`.
template <class Key, class Blend>
auto Between(const std::vector<Key>& keys, float time, Blend blend) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next == keys.begin() ? keys.front() : next[-1];
    const Key& to = next == keys.end() ? keys.back() : *next;
    return blend(from, to, InverseLerp(from.time, to.time, time));
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    return Between(keys, time, [](const Key& from, const Key& to, float t) {
        // The slopes' share of a cubic Hermite curve, zero at both keys. Over 2 units with slopes
        // 1 and 0, halfway adds 2 * 0.25 * 0.5 = 0.25.
        const float lean = (to.time - from.time) * t * (1 - t) * (from.slope * (1 - t) - to.slope * t);
        return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + lean;
    });
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    return Between(keys, time,
                   [](const Key& from, const Key& to, float t) { return Lerp(from.color, to.color, t); });
}

}  // namespace lumbrel
