#include "core/crystals_in_play.h"

#include "core/shared_data.h"

namespace lumbrel {

int CrystalsInPlay::toSave() {
    // A board is loaded with its crystals only at the furthest position of its mode. A new start begins at
    // the first board of that level, and the replay gives the crystals again once it reaches this one. When
    // that position has moved on, or back as the levels' loop moves it after the last level, the crystals
    // collected on the board are the player's to keep.
    const bool isFurthest = SharedData::progress[boardInPlay_.gameMode] == boardInPlay_;
    return inFlight - (isFurthest ? collectedOnBoard_ : 0);
}

}  // namespace lumbrel
