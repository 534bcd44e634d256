#include "ui/layout/device_adapters.h"

#include <algorithm>

#include "core/shared_consts.h"
#include "engine/ui/canvas.h"
#include "ui/ui_controller.h"

namespace lumbrel {

void PlatformDependentElement::Awake() {
    object().setActive(std::ranges::count(platforms_, Device::platform) > 0);
}

void UIDragThreshold::Update() {
    const bool atGameplay = UIController::instance->state() == UIController::State::Gameplay;
    const float threshold = atGameplay ? SharedConsts::GameplayDragThreshold : SharedConsts::MainMenuDragThreshold;
    EventSystem::dragThreshold = RoundToInt(threshold * mainCanvas_.scaleFactor());
}

}  // namespace lumbrel
