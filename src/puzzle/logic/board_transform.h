// Turning a whole board.
#pragma once

#include "puzzle/logic/board.h"

namespace lumbrel::inline GameLogic {

struct BoardTransform {
    static void Rotate90Clockwise(Board& board);
};

}  // namespace lumbrel::inline GameLogic
