// Frames for tests of components that need no input, layout, sound or drawing.
#pragma once

#include "engine/os/frame_clock.h"
#include "engine/scene/scene.h"

namespace lumbrel {

// Of a tenth of a second each.
inline void RunFrames(int count = 1) {
    for (int i = 0; i < count; ++i) {
        FrameClock::BeginFrame(0.1f);
        Scene::Update();
        Scene::EndFrame();
    }
}

}  // namespace lumbrel
