// Makes one ordinary board to order.
#pragma once

#include <optional>
#include <span>

#include "puzzle/logic/board.h"
#include "puzzle/logic/board_generator_params.h"

namespace lumbrel::Forge {

struct BoardBrief {
    BoardGeneratorParams params;  // the board gets exactly `minTotalTowers` towers
    std::optional<double> luck;   // none where the towers start lying
    int minChain = 0;
};

struct GeneratedBoard {
    Board board;
    float cost;  // of all that could be better about it
};

// Nothing if the search finds no board that keeps the brief's rules and comes within `tolerance` of its
// wishes; 1 allows for a luck that is off by a factor of about 2.5. It shuns the towers of its `siblings`.
std::optional<GeneratedBoard> GenerateBoard(const BoardBrief& brief, std::span<const Board> siblings,
                                            float tolerance);

}  // namespace lumbrel::Forge
