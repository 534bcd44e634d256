// What a tower's view asks of the board that it is on, and what it reports to it.
#pragma once

#include "engine/math/vector.h"

namespace lumbrel {

class TowerView;

class ITowerViewToBoardViewBridge {
public:
    virtual bool NoOneTowerAtDrag() const = 0;
    // No tower is held, and the board is the player's to move.
    virtual bool CanStartDrag() const = 0;

    // The player took the tower.
    virtual void OnTowerTaken(TowerView& tower) = 0;
    // The tower settled, standing or lying.
    virtual void OnTowerStateChanged(TowerView& tower, bool logicStateChanged) = 0;
    // It touches a hole or the edge. `firstFrame` is false while it is merely held there.
    virtual void OnBorderCollide(TowerView& tower, bool firstFrame) = 0;
    // Speeds are degrees a second: positive on landing, negative on coming upright.
    virtual void OnTilesCollide(TowerView& tower, float speed) = 0;
    virtual void OnTowerStand(TowerView& tower, float speed) = 0;
    virtual void OnTowerToTowerCollide(TowerView& from, TowerView& to, bool firstFrame) = 0;

    // Both count a moving tower twice: where it last settled, and where it is about to.
    // In cubes: 0 on a free tile, -1 on a hole or off the grid.
    virtual int GetCellHeight(Vec2i point) const = 0;
    // Null on a free cell.
    virtual TowerView* GetTowerViewAtPoint(Vec2i point) const = 0;

protected:
    ~ITowerViewToBoardViewBridge() = default;
};

}  // namespace lumbrel
