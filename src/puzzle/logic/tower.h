// A tower as the rules see it: upright on its stand cell, or lying over the cells beside it.
#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "puzzle/logic/look_ids.h"

namespace lumbrel::inline GameLogic {

LUMBREL_ENUM(TowerState, int, Stand, Rest);

struct Tower {
    // A new tower lies in its initial direction.
    Tower(Vec2i standPosition, int height, Vec2i restDirection, TowerColorId colorId)
        : height(height),
          standPosition(standPosition),
          inititalRestDirection(restDirection),
          currentRestDirection(restDirection),
          colorId(colorId) {}

    // Standing, a tower takes its stand cell. Lying, it takes the `height` cells after it, or with
    // `includeStandPosInRest` as many cells from the stand cell on.
    bool Occupies(Vec2i cell, bool includeStandPosInRest = false) const;

    bool operator==(const Tower&) const = default;

    int index = 0;  // in its board's list
    TowerState state = TowerState::Rest;
    int height;  // in cubes
    Vec2i standPosition;
    Vec2i inititalRestDirection;  // in which the level's solution lays it
    Vec2i currentRestDirection;   // in which it lies, or lay last
    TowerColorId colorId;
};

// A tower is shared between its board and its view, which may outlive the board's next refill.
using TowerPtr = std::shared_ptr<Tower>;

}  // namespace lumbrel::inline GameLogic
