// The time of the frame being run, in seconds. It moves only when a frame begins.
#pragma once

namespace lumbrel {

class FrameClock {
public:
    static constexpr float kShortestFrame = 1e-4f;
    static constexpr float kLongestFrame = 0.1f;

    static float deltaTime() { return deltaTime_; }
    static float smoothDeltaTime() { return smoothDeltaTime_; }
    static float time() { return static_cast<float>(time_); }
    static int frameCount() { return frameCount_; }

    static void BeginFrame(float elapsed);

private:
    static inline float deltaTime_ = 1 / 60.0f;
    static inline float smoothDeltaTime_ = 1 / 60.0f;
    static inline double time_ = 0;
    static inline int frameCount_ = 0;
};

}  // namespace lumbrel
