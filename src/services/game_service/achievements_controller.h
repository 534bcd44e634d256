// Turns statistics and progress into achievements. The service drops what it is told while signed out, so the
// table is evaluated again at every sub-level and every sign-in.
#pragma once

#include "services/game_service/service_ids.h"

namespace lumbrel {

struct AchievementsController {
    // After the gameplay flow's. Until then the others do nothing.
    static void Init();

    // Unlocks what has been earned; with incrementals, also reports how far along the others are.
    static void UpdateAll(bool withIncrementals);
    static void Update(AchievementId id);
};

}  // namespace lumbrel
