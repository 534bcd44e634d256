#include "engine/os/frame_clock.h"

#include "engine/math/scalar.h"

namespace lumbrel {

void FrameClock::BeginFrame(float elapsed) {
    constexpr float kSmoothing = 0.2f;  // the newest frame's share of the smoothed time
    deltaTime_ = std::clamp(elapsed, kShortestFrame, kLongestFrame);
    smoothDeltaTime_ = Lerp(smoothDeltaTime_, deltaTime_, kSmoothing);
    time_ += deltaTime_;
    ++frameCount_;
}

}  // namespace lumbrel
