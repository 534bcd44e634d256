// Arithmetic on single floats. Angles are degrees; fractions are clamped to 0..1 unless named unclamped.
#pragma once

#include <algorithm>
#include <cmath>

namespace lumbrel {

inline constexpr float kPi = 3.1415927f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

// NaN gives 0.
constexpr float Clamp01(float v) {
    return v > 0 ? (v < 1 ? v : 1) : 0;
}

// Zero counts as positive.
constexpr float Sign(float v) {
    return v >= 0 ? 1 : -1;
}

// The nearest integer, halves to even.
inline int RoundToInt(float v) {
    return static_cast<int>(std::lrint(v));
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// How far `v` is on the way from `a` to `b`; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float v) {
    return a == b ? 0 : Clamp01((v - a) / (b - a));
}

// `v` wrapped into 0..length.
inline float Repeat(float v, float length) {
    return std::clamp(v - std::floor(v / length) * length, 0.0f, length);
}

// The short way round, in -180..180.
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

}  // namespace lumbrel
