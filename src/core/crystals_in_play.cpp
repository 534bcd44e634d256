#include "core/crystals_in_play.h"

#include "core/shared_data.h"

namespace lumbrel {

int CrystalsInPlay::toSave() {
    // As loading tells a replay, which has no crystals.
    const bool isPassed = SharedData::progress[boardInPlay_.gameMode] > boardInPlay_;
    return inFlight - (isPassed ? 0 : wonOnBoard_);
}

}  // namespace lumbrel
