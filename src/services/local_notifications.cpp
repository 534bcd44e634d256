/*
 * Schedules reminders when the game goes to the background and cancels them when it is opened
 * again, so they reach a player who stays away. Init has to come first, as it registers the
 * channel that Schedule sends to. The colour picked for a reminder is kept in the preferences
 * under its id, and read back for analytics when the player returns through it.
 */
#include "services/local_notifications.h"

#include "core/text/locale.h"
#include "engine/math/random.h"
#include "engine/os/application.h"
#include "engine/os/log.h"
#include "engine/os/storage/preferences.h"
#include "engine/sdk/notifications_sdk.h"
#include "engine/sdk/sdks.h"
#include "lib/color_extensions.h"
#include "services/analytics/game_analytics.h"

namespace lumbrel {
namespace {

struct Reminder {
    int days;  // also its id
    std::string_view textKey;
};

constexpr Reminder NoRewardDayAndText[] = {{3, "NotificationLocal_B"}, {7, "NotificationLocal_D"}};

constexpr const char* Icon = "ic_notification";
constexpr Color IconColors[] = {Color::Hex(0x0090F2), Color::Hex(0xF249A6), Color::Hex(0xFF7900),
                                Color::Hex(0xE23333), Color::Hex(0x008944)};

std::optional<DateTime> lastForegroundTime;  // empty only in the first frames

std::string ChannelId() {
    return fmt::format("{}.channel", Application::identifier);
}

std::string ColorKey(int id) {
    return fmt::format("NotificationColor_{}", id);
}

// Shared by the start and each return, so both set the time of day that the next reminders use.
void NoteOpening() {
    LocalNotifications::ClearAll();
    lastForegroundTime = Calendar::Now();
}

}  // namespace

void LocalNotifications::Init() {
    Sdks::notifications().Initialize();
    Sdks::notifications().RegisterChannel({ChannelId(), GlobalConfig::GameName, GlobalConfig::GameName});
    NoteOpening();
}

void LocalNotifications::OnApplicationForeground() {
    NoteOpening();
    if (const std::optional<int> id = Sdks::notifications().openedFrom()) {
        GameAnalytics::AppOpenedFromNotification(std::to_string(*id), Preferences::GetString(ColorKey(*id)));
    } else {
        GameAnalytics::AppOpenedNotFromNotification();
    }
}

void LocalNotifications::OnApplicationBackground() {
    if (!enabled) return;
    const DateTime now = Calendar::Now();
    // Today's date with the last opening's time of day. A game opened at 18:30 and left at 19:10
    // on the 5th gets reminders for 18:30 on the 8th and the 12th. One left after midnight counts
    // from the new day.
    const DateTime today = now.date().AddSeconds(lastForegroundTime.value_or(now).timeOfDay());
    for (const auto& [days, textKey] : NoRewardDayAndText) {
        Schedule(today.AddDays(days), GlobalConfig::GameName, Locale::GetString(textKey), days);
    }
}

void LocalNotifications::Schedule(DateTime time, const std::string& title, const std::string& text, int id) {
    const Color color = IconColors[Random::shared().Index(std::size(IconColors))];
    // Stored before sending, so that the colour can be looked up by the time the reminder is
    // tapped.
    Preferences::SetString(ColorKey(id), ColorExtensions::ToStringHexRGB(color));
    Sdks::notifications().Send({.title = title,
                                .text = text,
                                .fireTime = time,
                                .smallIcon = Icon,
                                .autoCancel = true,
                                .color = ToBytes(color)},
                               ChannelId(), id);
}

void LocalNotifications::ClearAll() {
    Log::Info("Notifications: Clear All");
    Sdks::notifications().CancelAll();
}

}  // namespace lumbrel
