// From cells to board space, where a cell is one unit and the grid's up is +z.
#pragma once

#include "engine/math/vector.h"

namespace lumbrel::ViewUtils {

// The middle of the cell, on the floor.
constexpr Vec3 LogicToWorldPoint(Vec2 point) {
    return {point.x + 0.5f, 0, point.y + 0.5f};
}

constexpr Vec3 LogicToWorldVector(Vec2 direction) {
    return {direction.x, 0, direction.y};
}

}  // namespace lumbrel::ViewUtils
