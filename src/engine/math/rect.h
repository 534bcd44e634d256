// An axis-aligned rectangle, held by its lower left and upper right corners.
#pragma once

#include <glm/common.hpp>

#include "engine/math/vector.h"

namespace lumbrel {

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }

    // (0, 0) is `min` and (1, 1) is `max`.
    Vec2 PointAt(Vec2 fraction) const { return min + size() * fraction; }

    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& r) const {
        return r.max.x > min.x && r.min.x < max.x && r.max.y > min.y && r.min.y < max.y;
    }

    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace lumbrel
