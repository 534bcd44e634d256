// Colours as they are shown (sRGB), with straight alpha.
#pragma once

#include <cstdint>

#include "engine/math/scalar.h"

namespace lumbrel {

// Holds a colour as four floats for arithmetic and converts it to and from bytes for storage. The
// float form may leave 0..1 through scaling or unclamped blending, and `ToBytes` brings it back
// into range. Multiplying by a number scales alpha too, so `WithAlpha` is the way to change
// opacity alone.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives r = 1, g = 128 / 255, about 0.502, and b = 0.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {LerpUnclamped(x.r, y.r, t), LerpUnclamped(x.g, y.g, t), LerpUnclamped(x.b, y.b, t),
            LerpUnclamped(x.a, y.a, t)};
}

constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Clamp01(t));
}

// A byte a channel, as vertices and pixels hold it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr bool operator==(const Color32&) const = default;
};

inline Color32 ToBytes(Color c) {
    // Clamping comes first, since 1.2 * 255 = 306 would not fit a byte.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(v) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

constexpr Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

}  // namespace lumbrel
