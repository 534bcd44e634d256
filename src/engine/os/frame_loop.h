// The order of a frame and the life of the scene, the same on a desktop and under the driver.
#pragma once

#include "engine/audio/audio_device.h"

namespace lumbrel {

class FrameLoop {
public:
    enum class Drawing { Off, On };

    // Make it before the scene. The scene is cleared when it dies.
    explicit FrameLoop(AudioDevice::Output sound) : audio_(sound) {}
    ~FrameLoop();

    // In the background, time passes and nothing else happens. Drawing needs a Window.
    void RunFrame(float elapsed, Drawing drawing);

    bool isInBackground() const { return isInBackground_; }
    void GoToBackground();
    void ComeToForeground();

    // The orderly end: by way of the background, so that the game saves.
    void Close();

private:
    AudioDevice audio_;
    bool isInBackground_ = false;
};

}  // namespace lumbrel
