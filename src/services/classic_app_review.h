// Asks for a rating now and then, after a bonus level, until the player has given one. Without a store
// page to send them to, it never asks.
#pragma once

#include "core/service_settings.h"

namespace lumbrel {

class ClassicAppReview {
public:
    static inline bool& rateUsDone = ServiceSettings::rateUsDone;
    static inline int& levelsCompleteAfterLastPopup = ServiceSettings::levelsCompleteAfterLastPopup;

    // After the gameplay flow's.
    static void Init();
    static void OnLevelComplete();

    // True when the prompt was due, the interface was free, and it is now shown.
    static bool TryShowRatePopup();

private:
    static inline bool needToShow_ = false;
};

}  // namespace lumbrel
