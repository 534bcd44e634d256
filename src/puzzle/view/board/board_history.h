// The moves of a sub-level, for undo. An entry is only the tower that moved: undoing plays it back.
#pragma once

#include <vector>

#include "engine/scene/handle.h"

namespace lumbrel {

class TowerView;

class BoardHistory {
public:
    BoardHistory();

    bool isEmpty() const { return actions_.empty(); }

    void SaveAction(TowerView& tower);
    void Clear() { actions_.clear(); }

    // Takes back the last move that is still in place, if there is one. False when it has to wait, because a
    // tower that is still moving holds the way back.
    bool UndoLastAction();

private:
    std::vector<Handle<TowerView>> actions_;
};

}  // namespace lumbrel
