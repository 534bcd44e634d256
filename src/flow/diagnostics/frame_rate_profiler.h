// Watches the frame rate of plain play: a governor that lowers the quality, and a label that shows it.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class Text;

// Lowers the quality by one level after three slow windows in a row.
class FrameRateProfiler final : public Component {
public:
    static constexpr float LowFPS = 48;
    static constexpr float IterationLengthSec = 8;
    static constexpr int LowIterationsBeforeChangeQuality = 3;

private:
    void Update() override;
    void EndWindow();

    int frameCounter_ = 0;
    float accumulatedTime_ = 0;
    int lowFpsIterationsCounter_ = 0;
};

class DebugFPS final : public Component {
public:
    explicit DebugFPS(Text& text) : text_(text) {}

private:
    void Update() override;

    Text& text_;
};

}  // namespace lumbrel
