/*
 * Moves the skins shop's panel together with the board, in the same time and by distances taken
 * from the board's position, while the HUD leaves and returns. Those distances are worked out
 * inside dynamic steps, when the step runs, because the board may stand elsewhere when the
 * animation is built.
 */
#include "flow/transitions/gameplay_skins_shop_animation.h"

#include "engine/ui/canvas.h"
#include "flow/transitions/common_ui_anims.h"
#include "lib/anim/anims.h"
#include "lib/transform_extensions.h"
#include "puzzle/view/board/board_position.h"
#include "ui/hud/ui_elements_visible_controller.h"

namespace lumbrel {
namespace {

using Element = UIElementsVisibleController::Element;
constexpr auto kReason = UIElementsVisibleController::Reason::SkinsShop;

constexpr float kTime = GameplaySkinsShopAnimation::ShowAnimationDuration;
constexpr float kFadeTime = 0.28f;
constexpr float kHudDelay = 0.16f;

}  // namespace

Anim GameplaySkinsShopAnimation::GetShowAnim() const {
    UIElementsVisibleController& hud = *UIElementsVisibleController::instance;
    const Anim rise = Anims::Dynamic([this] {
        SceneObject& panel = skinsShop_.object();
        // Going home first makes the start independent of where the last sinking left the panel.
        panel.setLocalPosition(Vec3(0));
        // With home at height 2 and a difference of 5, the panel starts at -3 and rises by 5.
        TransformExtensions::SetWorldY(
            panel, panel.position().y - boardPosition_.deltaYBetweenSkinsShopAndCurrent());
        return Anims::LocalPosition(panel, Vec3(0)).SetDuration(kTime).SetEase(Easing::QuadraticOut);
    });
    // The panel stays invisible for 0.4 - 0.28 = 0.12 seconds and then fades in, so that the fade
    // ends with the rise.
    return CommonUIAnims::BoardPresentationMode() * boardPosition_.MoveToSkinsShopPositionAnim(kTime)
           * hud.HideGameplayButtonsAnim(kReason) * hud.HideElementAnim(Element::TopPanel, kReason) * rise
           * Anims::SetActive(skinsShop_, true) * Anims::Alpha(skinsShop_, 0)
           * (Anims::Pause(kTime - kFadeTime) + Anims::Alpha(skinsShop_, 1).SetDuration(kFadeTime));
}

Anim GameplaySkinsShopAnimation::GetHideAnim() const {
    UIElementsVisibleController& hud = *UIElementsVisibleController::instance;
    const Anim sink = Anims::Dynamic([this] {
        const float y = skinsShop_.object().position().y + boardPosition_.deltaYBetweenGameplayAndCurrent();
        return Anims::WorldY(skinsShop_, y).SetDuration(kTime).SetEase(Easing::QuadraticOut);
    });
    const Anim showHud = Anims::Pause(kHudDelay) + hud.ShowGameplayButtonsAnim(kReason)
                         + hud.ShowElementAnim(Element::TopPanel, kReason);
    // The product binds tighter than the sum, so the panel is switched off only after every
    // parallel part has ended.
    return sink * Anims::Alpha(skinsShop_, 0).SetDuration(kFadeTime)
               * CommonUIAnims::RotateBoardToInputMode(kTime, true)
               * boardPosition_.MoveToGameplayPositionAnim(kTime) * showHud
           + Anims::SetActive(skinsShop_, false);
}

}  // namespace lumbrel
