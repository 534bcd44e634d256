// Keeps the pending notifications in notifications.json. Nothing on a desktop delivers them.
#pragma once

#include <map>

#include "engine/sdk/local/reply_queue.h"
#include "engine/sdk/notifications_sdk.h"

namespace lumbrel {

class LocalNotificationCentre final : public NotificationsSdk {
public:
    // With any other, notifications are dropped.
    Outcome sendOutcome = Outcome::Succeed;
    std::optional<int> tappedId;

    void Initialize() override {}
    void RegisterChannel(const Channel& channel) override;
    void Send(const Notification& notification, const std::string& channelId, int id) override;
    void CancelAll() override;
    std::optional<int> openedFrom() const override { return tappedId; }

private:
    std::map<std::string, std::string> channelNames_;
};

}  // namespace lumbrel
