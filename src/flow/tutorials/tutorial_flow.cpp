/*
 * Passes each start and stop to the script that fits SharedData::currentLevel at the moment of the
 * call. No running script is remembered, so a board's end must be reported before the current
 * level changes, or another script gets the stop.
 */
#include "flow/tutorials/tutorial_flow.h"

#include "core/shared_data.h"
#include "engine/scene/scene_object.h"
#include "flow/tutorials/tutorial_scripts.h"
#include "flow/tutorials/tutorial_texts.h"

namespace lumbrel {

TutorialFlow::TutorialFlow(TutorialTowerLayingAnimation& hand, TutorialTexts& texts)
    : texts_(texts),
      subLevels_{&object().Add<SubLevel0Tutorial>(hand, texts), &object().Add<SubLevel1Tutorial>(hand, texts),
                 &object().Add<SubLevel2Tutorial>(hand, texts),
                 &object().Add<SubLevel3Tutorial>(hand, texts)},
      raiseTutorial_(object().Add<RaiseTutorial>(hand, texts)) {}

void TutorialFlow::BeginSubLevel() {
    if (TutorialScript* const script = currentScript()) script->StartTutorial();
}

void TutorialFlow::EndSubLevel() {
    if (TutorialScript* const script = currentScript()) script->StopTutorial();
}

void TutorialFlow::HideImmidiate() {
    // Stopping a script can queue a closing line, so the reset has to come after it.
    EndSubLevel();
    texts_.Reset();
}

TutorialScript* TutorialFlow::currentScript() const {
    const ModeProgress position = SharedData::currentLevel;
    if (position.gameMode == GameMode::TutorialRaise) return &raiseTutorial_;
    // Indexes 0 to 3 pick a script; -1 or 4 gives null, which the callers skip.
    const bool isScripted = position.gameMode == GameMode::Tutorial && position.subLevelIndex >= 0
                            && position.subLevelIndex < std::ssize(subLevels_);
    return isScripted ? subLevels_[position.subLevelIndex] : nullptr;
}

}  // namespace lumbrel
