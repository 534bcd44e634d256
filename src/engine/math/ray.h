// Rays and the planes they meet.
#pragma once

#include "engine/math/vector.h"

namespace lumbrel {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal = kUp;
    Vec3 point{0};

    // How far along the ray's line the plane is: negative behind its origin, 0 when the two are parallel.
    float DistanceAlong(const Ray& ray) const {
        const float approach = glm::dot(ray.direction, normal);
        return std::abs(approach) < 1e-6f ? 0 : glm::dot(point - ray.origin, normal) / approach;
    }

    Vec3 Meet(const Ray& ray) const { return ray.PointAt(DistanceAlong(ray)); }
};

}  // namespace lumbrel
