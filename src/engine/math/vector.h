// Vectors in a left-handed space: x right, y up, z forward. Always give one a value; GLM does not.
#pragma once

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/ext/vector_int3.hpp>
#include <glm/geometric.hpp>

#include "engine/math/scalar.h"

namespace lumbrel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Vec3i = glm::ivec3;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

template <int N>
using Vec = glm::vec<N, float>;

template <int N>
Vec<N> LerpUnclamped(Vec<N> a, Vec<N> b, float t) {
    return a + (b - a) * t;
}

template <int N>
Vec<N> Lerp(Vec<N> a, Vec<N> b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

// Zero for a vector too short to have a direction.
template <int N>
Vec<N> Normalized(Vec<N> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec<N>(0);
}

// In 0..180 degrees; 0 when either vector is zero.
template <int N>
float Angle(Vec<N> a, Vec<N> b) {
    const float lengths = glm::length(a) * glm::length(b);
    return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace lumbrel
