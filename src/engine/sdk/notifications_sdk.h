// The system's notification centre.
#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/os/calendar.h"

namespace lumbrel {

class NotificationsSdk {
public:
    // Of default importance.
    struct Channel {
        std::string id;
        std::string name;
        std::string description;
    };

    struct Notification {
        std::string title;
        std::string text;
        DateTime fireTime;
        std::string smallIcon;
        bool autoCancel = false;  // goes away when tapped
        Color32 color;
    };

    virtual ~NotificationsSdk() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const Channel& channel) = 0;
    // Replaces a pending notification with the same id.
    virtual void Send(const Notification& notification, const std::string& channelId, int id) = 0;
    virtual void CancelAll() = 0;

    // The id of the notification whose tap opened the program.
    virtual std::optional<int> openedFrom() const = 0;
};

}  // namespace lumbrel
