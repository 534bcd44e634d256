/*
 * Keeps pending notifications in one JSON object keyed by id. Send and CancelAll each read it
 * afresh from the file and write it back whole. Channel names live in memory alone, so a channel
 * has to be registered before a send for its name to be recorded.
 */
#include "engine/sdk/local/local_notification_centre.h"

#include <fmt/core.h>

#include "engine/os/storage/data_file.h"

namespace lumbrel {
namespace {

constexpr std::string_view kFileName = "notifications.json";

// By id.
Json ReadPending() {
    Json pending = Json::Object();
    DataFile::Read(kFileName, [&pending](const Json& file) { pending = file.members(); });
    return pending;
}

}  // namespace

void LocalNotificationCentre::RegisterChannel(const Channel& channel) {
    channelNames_[channel.id] = channel.name;
}

void LocalNotificationCentre::Send(const Notification& notification, const std::string& channelId, int id) {
    if (sendOutcome != Outcome::Succeed) return;
    const Color32 color = notification.color;
    Json pending = ReadPending();
    // A channel that was not registered gets an empty name here. The colour loses its alpha: 255,
    // 128, 0 becomes "FF8000".
    pending.Set(std::to_string(id),
                Json::Object{{"fireTime", notification.fireTime.ToIso()},
                             {"title", notification.title},
                             {"text", notification.text},
                             {"channel", channelId},
                             {"channelName", channelNames_[channelId]},
                             {"icon", notification.smallIcon},
                             {"color", fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b)},
                             {"autoCancel", notification.autoCancel}});
    DataFile::Write(kFileName, pending);
}

void LocalNotificationCentre::CancelAll() {
    // With nothing pending, the write is spared.
    if (!ReadPending().members().empty()) DataFile::Write(kFileName, Json::Object());
}

}  // namespace lumbrel
