// What the settings store keeps on behalf of the rate-us prompt and the reminders. The services that own
// these values offer them under their own names.
#pragma once

#include "core/global_config.h"

namespace lumbrel {

struct ServiceSettings {
    static inline bool rateUsDone = false;
    static inline int levelsCompleteAfterLastPopup = GlobalConfig::LevelsBetweenAppReviewPopup;
    static inline bool notificationsEnabled = true;
};

}  // namespace lumbrel
