// One sub-level as an author keeps it: its board record, and how the board came about.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "puzzle/logic/board_generator_params.h"

namespace lumbrel::inline GameLogic {

// Tells boards apart.
struct BoardHash {
    // A missing hash equals nothing, and comparing one logs a warning.
    bool operator==(const BoardHash& other) const;

    std::optional<std::vector<std::uint8_t>> hash;
};

struct SubLevelSO {
    std::vector<std::uint8_t> data;
    BoardHash hash;
    const SubLevelSO* gridReference = nullptr;  // another sub-level whose grid this one takes
    BoardGeneratorParams generatorParams;
    Vec2i boundsOffset{0};  // the editor's cell of the board's (0, 0)
};

}  // namespace lumbrel::inline GameLogic
