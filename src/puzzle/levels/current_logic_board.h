// The board being played. Every sub-level refills the same Board, so references to it stay good.
#pragma once

#include <span>

#include "core/mode_progress.h"
#include "engine/scene/component.h"
#include "puzzle/logic/board.h"

namespace lumbrel {

class CurrentLogicBoard : public Component {
public:
    Board& board() { return board_; }
    const Board& board() const { return board_; }

    // A sub-level of the collection, ready for play. Crystals are there only for a player who has not
    // been past it. Throws for a sub-level that is missing or damaged, with the board untouched.
    void LoadBoard(ModeProgress levelInfo);

    // A record under test, played in the current mode with its crystals as stored.
    void LoadBoard(std::span<const std::uint8_t> bytes);

private:
    void PlaceBonusCrystals();

    Board board_;
};

}  // namespace lumbrel
