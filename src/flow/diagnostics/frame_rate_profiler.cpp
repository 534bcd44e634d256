/*
 * Averages the frame rate over windows of plain play and lowers the quality after a run of slow
 * windows; a second component shows the current rate as text. Frames outside plain play are
 * skipped, but the window that they interrupt goes on afterwards.
 */
#include "flow/diagnostics/frame_rate_profiler.h"

#include "core/global_config.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "engine/render/quality.h"
#include "engine/ui/text.h"
#include "flow/gameplay/gameplay_state_flow.h"

namespace lumbrel {

void FrameRateProfiler::Update() {
    if (!GlobalConfig::FrameRateProfilerOn || !GameplayStateFlow::IsPlainPlay()) return;
    ++frameCounter_;
    accumulatedTime_ += FrameClock::smoothDeltaTime();
    if (accumulatedTime_ > IterationLengthSec) EndWindow();
}

void FrameRateProfiler::EndWindow() {
    // Reads both sums and zeroes them for the next window. 120 frames in 4 seconds make 30.
    const float fps =
        static_cast<float>(std::exchange(frameCounter_, 0)) / std::exchange(accumulatedTime_, 0);
    Log::Info("FPS: {:.1f}", fps);

    // One window that is fast enough starts the count again, so only an unbroken run lowers the
    // quality.
    lowFpsIterationsCounter_ = fps < LowFPS ? lowFpsIterationsCounter_ + 1 : 0;
    if (lowFpsIterationsCounter_ < LowIterationsBeforeChangeQuality) return;
    // Each further step down needs a full new run.
    lowFpsIterationsCounter_ = 0;
    // At the lowest level there is nothing left to lower.
    if (Quality::level() == Quality::kLowest) return;
    Log::Info("Decreasing Quality Settings");
    Quality::DecreaseLevel();
}

void DebugFPS::Update() {
    constexpr int kFramesPerReading = 5;
    // The reading changes only on every fifth frame, while the visibility below follows each one.
    if (FrameClock::frameCount() % kFramesPerReading == 0) {
        text_.setText(fmt::format("{:.1f}", 1 / FrameClock::smoothDeltaTime()));
    }
    text_.setAlpha(GameplayStateFlow::IsPlainPlay() ? 1 : 0);
}

}  // namespace lumbrel
