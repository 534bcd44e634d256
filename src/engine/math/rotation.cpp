/*
 * Builds rotations from angles, axes and directions, takes them apart again and blends them.
 * Angles are in degrees on the outside and in radians within. `AngleAxis` underlies `Euler` and
 * `FromToRotation`, and turns a zero axis into no rotation.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace lumbrel {

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(angle * kDegToRad, unit);
}

Quat Euler(Vec3 angles) {
    // The rightmost factor acts first: roll, then pitch, then yaw. `EulerAngles` relies on this
    // order.
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Vec3 right = rotation * kRight, up = rotation * kUp, forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    const Vec3 radians = level < 1e-4f
                             ? Vec3(pitch, std::atan2(-right.z, right.x), 0)
                             : Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y));
    // Rounding noise just below zero must not come out as a whole turn.
    const auto wrap = [](float angle) {
        return std::abs(angle) < 1e-5f ? 0 : Repeat(angle * kRadToDeg, 360);
    };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const float angle = Angle(from, to);
    Vec3 axis = glm::cross(Normalized(from), Normalized(to));
    // Parallel directions have no cross product either, but there `AngleAxis` rightly yields no
    // rotation.
    if (angle > 90 && Normalized(axis) == Vec3(0)) {  // opposite: any perpendicular axis serves
        axis = glm::cross(from, std::abs(from.x) < std::abs(from.y) ? kRight : kUp);
    }
    return AngleAxis(angle, axis);
}

Quat Lerp(Quat a, Quat b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quat LerpUnclamped(Quat a, Quat b, float t) {
    // A quaternion and its negative are the same turn; the sign of the dot product picks the
    // nearer one, for the shorter way round.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace lumbrel
