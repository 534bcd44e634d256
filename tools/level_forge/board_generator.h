// Makes one ordinary board to order.
#pragma once

#include <optional>

#include "puzzle/logic/board.h"
#include "puzzle/logic/board_generator_params.h"

namespace lumbrel::Forge {

struct BoardBrief {
    BoardGeneratorParams params;  // the board gets exactly `minTotalTowers` towers
    std::optional<double> luck;   // none where the towers start lying
    int minChain = 0;
};

// Nothing if the search finds no board that keeps the brief's rules and comes within `tolerance` of its
// wishes. A tolerance of 1 allows for a luck that is off by a factor of about 2.5.
std::optional<Board> GenerateBoard(const BoardBrief& brief, float tolerance);

}  // namespace lumbrel::Forge
