// The crystals that the saved record counts otherwise than as credited. Those whose sparks are still on their
// way to the counter it counts as credited, so that a game ended while they fly keeps them. Those collected
// on the board in play it leaves out while that board is the furthest of its mode, since a new start plays it
// again with its crystals. So a game ended at any moment keeps what the player would have had, and no more.
#pragma once

#include "core/mode_progress.h"

namespace lumbrel {

class CrystalsInPlay {
public:
    // What the sparks in the air will credit once they land.
    static inline int inFlight = 0;

    // Each load of a board offers its crystals afresh, so those collected before are the player's to keep.
    static void OnBoardLoaded(ModeProgress board) {
        boardInPlay_ = board;
        collectedOnBoard_ = 0;
    }
    static void OnCollected() { ++collectedOnBoard_; }

    // What the record adds to the crystals credited; below 0 while the board in play holds more than fly.
    static int toSave();

private:
    static inline ModeProgress boardInPlay_;
    static inline int collectedOnBoard_ = 0;
};

}  // namespace lumbrel
