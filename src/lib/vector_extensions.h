// Conversions between vectors of cells, of the screen and of space. Each gives a new value.
#pragma once

#include "engine/math/vector.h"

namespace lumbrel::inline QuilDev::VectorExtensions {

// clang-format off
constexpr Vec3i Xyz(Vec2i v, int z) { return {v.x, v.y, z}; }
constexpr Vec2 Xy(Vec3 v) { return {v.x, v.y}; }
constexpr Vec2i Xy(Vec3i v) { return {v.x, v.y}; }
constexpr Vec2 Xz(Vec3 v) { return {v.x, v.z}; }
constexpr Vec3 XyToXz(Vec2 v) { return {v.x, 0, v.y}; }
constexpr Vec2 XzToXy(Vec3 v) { return Xz(v); }

constexpr Vec3 SetX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 SetY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 SetZ(Vec3 v, float z) { return {v.x, v.y, z}; }
constexpr Vec2 SetX(Vec2 v, float x) { return {x, v.y}; }
constexpr Vec2 SetY(Vec2 v, float y) { return {v.x, y}; }

constexpr Vec2 ToFloat(Vec2i v) { return Vec2(v); }
inline Vec2i RoundToInt(Vec2 v) { return {lumbrel::RoundToInt(v.x), lumbrel::RoundToInt(v.y)}; }
// Rounds to the nearest, not down, whatever its name says. Its callers rely on that.
inline Vec2i FloorToInt(Vec2 v) { return RoundToInt(v); }
inline int MagnitudeRoundInt(Vec2i v) { return lumbrel::RoundToInt(glm::length(ToFloat(v))); }
inline Vec2i RoundNormalized(Vec2i v) { return RoundToInt(Normalized(ToFloat(v))); }

template <class T> constexpr glm::vec<2, T> Rotate90CW(glm::vec<2, T> v) { return {v.y, -v.x}; }
template <class T> constexpr glm::vec<2, T> Rotate90CCW(glm::vec<2, T> v) { return {-v.y, v.x}; }
// clang-format on

}  // namespace lumbrel::inline QuilDev::VectorExtensions
