// Where a finger must go to move a tower, as the board is seen now. Towers go by their index on the board;
// one that the board lacks throws DriverError.
#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace lumbrel {

struct Stroke {
    // Both are empty while the tower is wholly hidden.
    static std::optional<Stroke> ToLay(int tower, Vec2i direction);
    static std::optional<Stroke> ToRaise(int tower);

    // Window pixels from the top left.
    Vec2 from;
    Vec2 to;
};

}  // namespace lumbrel
