/*
 * Tells whether a tower covers a cell, by projecting the cell's offset onto the lying direction.
 */
#include "puzzle/logic/tower.h"

namespace lumbrel::inline GameLogic {

bool Tower::Occupies(Vec2i cell, bool includeStandPosInRest) const {
    if (state == TowerState::Stand) return cell == standPosition;

    const Vec2i offset = cell - standPosition;
    const int steps = offset.x * currentRestDirection.x + offset.y * currentRestDirection.y;
    const int first = includeStandPosInRest ? 0 : 1;
    // Lying right with height 2, offset (2, 0) is 2 steps and covered; (2, 1) is also 2 steps, but
    // off the line.
    return offset == currentRestDirection * steps && steps >= first && steps < first + height;
}

}  // namespace lumbrel::inline GameLogic
