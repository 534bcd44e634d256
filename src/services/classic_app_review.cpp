/*
 * Counts completed levels and marks a rating prompt as due. OnLevelComplete only sets the flag;
 * showing the popup is left to TryShowRatePopup, which can be called repeatedly until the
 * interface is free.
 */
#include "services/classic_app_review.h"

#include <algorithm>
#include <climits>

#include "core/shared_data.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "services/links.h"
#include "ui/popups/popup_type.h"
#include "ui/ui_controller.h"

namespace lumbrel {

void ClassicAppReview::Init() {
    GameplayStateFlow::instance->onLevelComplete.Connect(OnLevelComplete).Keep();
}

void ClassicAppReview::OnLevelComplete() {
    if (rateUsDone) return;
    // Limiting before adding keeps the count from overflowing: at INT_MAX it stays at INT_MAX.
    levelsCompleteAfterLastPopup = std::min(levelsCompleteAfterLastPopup, INT_MAX - 1) + 1;
    if (levelsCompleteAfterLastPopup >= GlobalConfig::LevelsBetweenAppReviewPopup
        && SharedData::currentLevel.levelNum >= GlobalConfig::AppReviewMinLevel
        && SharedData::isBonusLevel()) {
        needToShow_ = true;
        levelsCompleteAfterLastPopup = 0;
    }
}

bool ClassicAppReview::TryShowRatePopup() {
    if (!needToShow_ || GlobalConfig::DebugNoRateUs) return false;
    if (!Links::CanOpen(GlobalConfig::RateUsUrl)) return false;
    UIController& ui = *UIController::instance;
    // needToShow_ stays set on each refusal, so a later call can still show the prompt.
    if (ui.state() != UIController::State::Gameplay || ui.atPopup()) return false;
    ui.ShowPopup(PopupType::RateUs);
    needToShow_ = false;
    return true;
}

}  // namespace lumbrel
