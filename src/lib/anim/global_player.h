// Runs animations that nobody keeps. They advance while this component is in the scene.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim.h"

namespace lumbrel::inline QuilDev {

class GlobalPlayer final : public Component {
public:
    // Starts the node itself, not a copy; one that is already running starts over.
    static void Play(Anim animation);

    // Seconds. Without a delay, the action runs at once.
    static void DelayCall(float delay, std::function<void()> action);
    static void NextFrameCall(std::function<void()> action);

private:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace lumbrel::inline QuilDev
