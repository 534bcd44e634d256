/*
 * Counts frames and seconds between the start and end of a bonus sub-level and sends the average
 * as a coarse bucket, then saves a flag that stops further captures.
 */
#include "services/analytics/fps_analytics.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/os/frame_clock.h"
#include "services/analytics/flurry_events.h"

namespace lumbrel {
namespace {

constexpr std::string_view kWasSentKey = "FPSWasSent";

const char* Bucket(float fps) {
    // Highest bound first, each exclusive: 56 gives "~60", while exactly 55 gives ">45".
    constexpr std::pair<float, const char*> kAbove[] = {{55, "~60"}, {45, ">45"}, {30, ">30"}, {20, ">20"}};
    for (const auto& [bound, name] : kAbove) {
        if (fps > bound) return name;
    }
    return "<=20";
}

}  // namespace

void FPSAnalytics::OnSubLevelBegin() {
    // Closes a capture that is still open before its start values are overwritten.
    OnSubLevelEnd();
    if (!SharedData::isBonusLevel() || LocalSave::GetBool(kWasSentKey, false)) return;
    capturing_ = true;
    startFrameIndex_ = FrameClock::frameCount();
    startTime_ = FrameClock::time();
}

void FPSAnalytics::OnSubLevelEnd() {
    if (!std::exchange(capturing_, false)) return;
    const float frames = static_cast<float>(FrameClock::frameCount() - startFrameIndex_);
    // The lower limit keeps the division from meeting a zero time.
    const float seconds = std::max(FrameClock::time() - startTime_, FrameClock::kShortestFrame);
    FlurryEvents::Send("FPS", {{"fps", Bucket(std::ceil(frames / seconds))}});
    LocalSave::SetBool(kWasSentKey, true);
}

}  // namespace lumbrel
