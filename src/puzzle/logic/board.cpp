/*
 * Keeps the towers and crystals of a position and answers which cells are free, covered or
 * blocked. Laying a tower goes through TryPutTower, which tests cells with CheckIsEmptyTile; that
 * in turn asks the grid and every tower. Counts and heights are worked out from the towers' states
 * at each call, so nothing needs refreshing after a state changes.
 */
#include "puzzle/logic/board.h"

#include <algorithm>

namespace lumbrel::inline GameLogic {

Board Board::Clone() const {
    Board copy;
    copy.grid = grid;
    for (const TowerPtr& tower : towers) copy.AddTower(*tower);
    copy.crystals = crystals;
    copy.visualSetId = visualSetId;
    return copy;
}

void Board::ClearTowersAndCrystals() {
    towers.clear();
    crystals.clear();
}

Tower& Board::AddTower(const Tower& tower) {
    Tower& added = *towers.emplace_back(std::make_shared<Tower>(tower));
    // The index is the tower's place in `towers`, so removing or reordering towers would make it
    // stale.
    added.index = static_cast<int>(towers.size()) - 1;
    return added;
}

Tower* Board::GetTowerAtPoint(Vec2i cell) const {
    for (const TowerPtr& tower : towers) {
        if (tower->Occupies(cell)) return tower.get();
    }
    return nullptr;
}

bool Board::CheckIsEmptyTile(Vec2i cell, bool includeStandPosInRest) const {
    return grid.IsTile(cell) && std::none_of(towers.begin(), towers.end(), [&](const TowerPtr& tower) {
               return tower->Occupies(cell, includeStandPosInRest);
           });
}

bool Board::TryPutTower(Tower& tower, Vec2i direction) {
    if (tower.state == TowerState::Rest) return true;
    // Starts at 1 because the stand cell is the tower's own. A tower of height 3 at (2, 2) falling
    // along (1, 0) needs (3, 2), (4, 2) and (5, 2). All are checked before anything changes, so a
    // refusal leaves the tower as it was.
    for (int step = 1; step <= tower.height; ++step) {
        if (!CheckIsEmptyTile(tower.standPosition + direction * step)) return false;
    }
    tower.currentRestDirection = direction;
    tower.state = TowerState::Rest;
    return true;
}

void Board::StandUpAll() {
    for (const TowerPtr& tower : towers) tower->state = TowerState::Stand;
}

bool Board::IsAllTowersRest() const {
    // A board without towers counts as all lying and as all standing.
    return GetNumRestTowers() == std::ssize(towers);
}

bool Board::IsAllTowersStand() const {
    return GetNumRestTowers() == 0;
}

int Board::GetNumRestTowers() const {
    return static_cast<int>(std::count_if(towers.begin(), towers.end(), [](const TowerPtr& tower) {
        return tower->state == TowerState::Rest;
    }));
}

int Board::GetCellHeight(Vec2i cell) const {
    if (!grid.IsTile(cell)) return -1;
    const Tower* tower = GetTowerAtPoint(cell);
    if (!tower) return 0;
    // A lying tower is one cube high whatever its length.
    return tower->state == TowerState::Stand ? tower->height : 1;
}

std::vector<Vec2i> Board::AllRestTowersPoints() const {
    std::vector<Vec2i> cells;
    for (const TowerPtr& tower : towers) {
        for (int step = 1; step <= tower->height; ++step) {
            // Uses the solution's direction rather than the current one, so the result does not
            // depend on which towers lie now.
            cells.push_back(tower->standPosition + tower->inititalRestDirection * step);
        }
    }
    return cells;
}

std::vector<Vec2i> Board::AllStandTowersPoints() const {
    std::vector<Vec2i> cells;
    for (const TowerPtr& tower : towers) cells.push_back(tower->standPosition);
    return cells;
}

}  // namespace lumbrel::inline GameLogic
