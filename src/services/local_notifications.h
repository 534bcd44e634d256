// Reminders for a player who has left, set for the time of day at which they last opened the game.
#pragma once

#include <string>

#include "core/service_settings.h"
#include "engine/os/calendar.h"

namespace lumbrel {

class LocalNotifications {
public:
    // The player's switch.
    static inline bool& enabled = ServiceSettings::notificationsEnabled;

    static void Init();
    static void OnApplicationForeground();
    static void OnApplicationBackground();

    // Replaces a pending notification with the same id.
    static void Schedule(DateTime time, const std::string& title, const std::string& text, int id);
    static void ClearAll();

    // This platform asks for none.
    static void RequestPermissions() {}
};

}  // namespace lumbrel
