#include "core/crystals_in_play.h"

#include "core/shared_data.h"

namespace lumbrel {

int CrystalsInPlay::toSave() {
    // A board is loaded with its crystals only at the furthest position of its mode, where a new start
    // begins. Once that position has moved on, or back as the levels' loop moves it after the last level, the
    // crystals won on the board are the player's to keep.
    const bool isStartOfMode = SharedData::progress[boardInPlay_.gameMode] == boardInPlay_;
    return inFlight - (isStartOfMode ? wonOnBoard_ : 0);
}

}  // namespace lumbrel
