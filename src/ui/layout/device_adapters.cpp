/*
 * Fits the scene to the platform and to the shape of the screen. Platform choice and tablet layout
 * are settled once, in Awake, while the drag threshold is worked out on every frame, since it
 * depends on the current UI state and the canvas scale.
 */
#include "ui/layout/device_adapters.h"

#include <algorithm>

#include "core/shared_consts.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "puzzle/view/board/board_scale.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr float kLeastPhoneAspect = 1.5f;  // height over width
constexpr float kMaxTabletBoardScale = 0.9f;

RectTransform* FindRect(std::string_view name) {
    SceneObject* const object = Scene::Find(name);
    return object ? object->asRect() : nullptr;
}

}  // namespace

void PlatformDependentElement::Awake() {
    // An empty list switches the object off everywhere.
    object().setActive(std::ranges::count(platforms_, Device::platform) > 0);
}

void TabletCustomization::Awake() {
    // 1536 x 2048 counts as a tablet, as 2048 < 2304; 1080 x 1920 does not, as 1920 > 1620.
    const bool isTablet = Screen::height() < kLeastPhoneAspect * Screen::width();
    if (BoardScale* const board = BoardScale::instance; board && isTablet) {
        // Only ever lowers the scale: 1 becomes 0.9, while 0.8 stays.
        board->setScale(std::min(board->scale(), kMaxTabletBoardScale));
    }

    const RectTransform* const model = FindRect(isTablet ? "LentaTabletTransform" : "LentaPhoneTransform");
    RectTransform* const lenta = FindRect("Lenta");
    if (!model || !lenta) return;
    lenta->setAnchoredPosition(model->anchoredPosition());
    lenta->setLocalScale(model->localScale());
}

void UIDragThreshold::Update() {
    const bool atGameplay = UIController::instance->state() == UIController::State::Gameplay;
    const float threshold =
        atGameplay ? SharedConsts::GameplayDragThreshold : SharedConsts::MainMenuDragThreshold;
    // A threshold of 10 at a scale factor of 2.5 gives 25.
    EventSystem::dragThreshold = RoundToInt(threshold * mainCanvas_.scaleFactor());
}

}  // namespace lumbrel
