#include "puzzle/levels/hints_and_crystals_controller.h"

#include "core/game_state_serialization.h"
#include "core/local_save.h"

namespace lumbrel {

void HintsAndCrystalsController::SaveCredits() {
    // A record made earlier in this frame lacks the credit.
    GameStateSerialization::ResetCache();
    LocalSave::Save();
}

}  // namespace lumbrel
