// The puzzle itself: a grid, its towers and its crystals, with the rules of which cell is free.
#pragma once

#include <vector>

#include "puzzle/logic/grid.h"
#include "puzzle/logic/tower.h"

namespace lumbrel::inline GameLogic {

class Board {
public:
    Board() = default;
    Board(Board&&) = default;
    Board& operator=(Board&&) = default;

    // A board in the same position, with towers of its own.
    Board Clone() const;

    void ClearTowersAndCrystals();

    // Appends the tower and gives it its index.
    Tower& AddTower(const Tower& tower);

    // The first tower that occupies the cell, or null.
    Tower* GetTowerAtPoint(Vec2i cell) const;

    bool CheckIsEmptyTile(Vec2i cell, bool includeStandPosInRest = false) const;

    // Lays a standing tower if the cells it needs are free. True also for one that already lies.
    bool TryPutTower(Tower& tower, Vec2i direction);

    void StandUpAll();
    bool IsAllTowersRest() const;
    bool IsAllTowersStand() const;
    int GetNumRestTowers() const;

    // What a falling tower meets there, in cubes: 0 on a free tile, -1 on a hole or off the grid.
    int GetCellHeight(Vec2i cell) const;

    // The cells that the solved board covers: tower by tower, each from its stand cell outwards.
    std::vector<Vec2i> AllRestTowersPoints() const;
    std::vector<Vec2i> AllStandTowersPoints() const;

    Grid grid;
    std::vector<TowerPtr> towers;  // laying them in this order solves a level
    std::vector<Vec2i> crystals;
    VisualSetId visualSetId = VisualSetId::Undefined;
};

}  // namespace lumbrel::inline GameLogic
