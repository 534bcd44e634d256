// Decides what is reported about the game's use, and when. Without consent, nothing is.
#pragma once

#include <string>

namespace lumbrel {

struct GameAnalytics {
    // After the gameplay flow's and the interface's. Starts the services once there is consent.
    static void Init();

    static bool dataCollectionAllowed();
    static void SetDataCollectionAllowed(bool allowed);

    static void OnHintClicked();
    static void OnHintApplied();
    static void SkinChangedByPlayer();

    static void AppOpenedFromNotification(const std::string& notificationId, const std::string& color);
    static void AppOpenedNotFromNotification();
};

}  // namespace lumbrel
