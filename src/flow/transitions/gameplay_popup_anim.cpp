/*
 * Builds the opening and closing of a popup over play out of board moves and HUD changes that run
 * side by side. The static flags are read through lambdas, so an animation that was built once
 * still follows the values set for each showing.
 */
#include "flow/transitions/gameplay_popup_anim.h"

#include "flow/transitions/common_ui_anims.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_position.h"
#include "ui/hud/ui_elements_visible_controller.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr auto kReason = UIElementsVisibleController::Reason::Popup;
constexpr float kMoveTime = 0.4f;
constexpr float kButtonsDelay = 0.2f;

}  // namespace

// The HUD controller is looked up while the animation is being built, so it must exist by then.
Anim GameplayPopupAnim::GetShowAnim() const {
    const Anim presentBoard =
        CommonUIAnims::BoardPresentationMode() * boardPosition_.MoveToGameMenuPositionAnim(kMoveTime);
    return Anims::If([] { return presentationMode; }, presentBoard)
           * Anims::If([] { return hideButtons; },
                       UIElementsVisibleController::instance->HideGameplayButtonsAnim(kReason));
}

Anim GameplayPopupAnim::GetHideAnim() const {
    const Anim turnBack =
        Anims::If([] { return presentationMode; }, CommonUIAnims::RotateBoardToInputMode(kMoveTime, true));
    const Anim showButtons =
        Anims::Pause(kButtonsDelay) + UIElementsVisibleController::instance->ShowGameplayButtonsAnim(kReason);
    // The popup counts as hidden only when the turn, the move and the delayed buttons have all
    // ended.
    return turnBack * boardPosition_.MoveToGameplayPositionAnim(kMoveTime) * showButtons
           + Anims::Call([] { UIController::instance->OnPopupHidden(); });
}

}  // namespace lumbrel
