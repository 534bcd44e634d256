// Finds the moves that a hint plays, from whatever position the player has reached. No search here changes
// the board: the towers' views go on asking it about the real position while the steps are played.
#pragma once

#include <optional>
#include <vector>

#include "puzzle/logic/board.h"

namespace lumbrel::inline GameLogic {

struct Solver {
    struct Solution {
        struct Step {
            TowerPtr tower;
            Vec2i direction;   // (0, 0) for standing up
            TowerState state;  // that the tower takes
        };

        std::vector<Step> steps;
    };

    // Stands up as few towers of the unsolve order as it takes, then lays the standing ones in list order.
    // Logs an error and gives nothing for a position that play cannot reach.
    static std::optional<Solution> GetSolution(const Board& board);

    // Stands the lying towers up, the last of the list first.
    static Solution GetRaiseUpSolution(const Board& board);
};

struct Unsolver {
    // An order in which all the lying towers can be stood up, as indices into the board's list.
    static bool TryGetUnsolveOrder(const Board& board, std::vector<int>& towersIndices);
};

}  // namespace lumbrel::inline GameLogic
