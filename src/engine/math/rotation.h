// Rotations and matrices. Angles are degrees; `a * b` turns by b first, and `rotation * v` turns a vector.
#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/vector.h"

namespace lumbrel {

using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};

// A zero axis gives no turn.
Quat AngleAxis(float angle, Vec3 axis);

// Turns about z, then x, then y.
Quat Euler(Vec3 angles);

// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);

// The shortest turn that points `from` along `to`.
Quat FromToRotation(Vec3 from, Vec3 to);

// All three go the short way round and give a unit rotation.
Quat Lerp(Quat a, Quat b, float t);
Quat LerpUnclamped(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);

// Scales, then turns, then moves.
Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace lumbrel
