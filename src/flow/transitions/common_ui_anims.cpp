/*
 * Hands the board over between showing itself off and following the player. The saved angle links
 * the two animations: the first notes it, and the second may turn back to it.
 */
#include "flow/transitions/common_ui_anims.h"

#include "lib/anim/anims.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"

namespace lumbrel::CommonUIAnims {

Anim BoardPresentationMode() {
    return Anims::Call([] {
        BoardRotation& rotation = *BoardRotation::instance;
        // At 130 degrees, 130 / 90 = 1.44 rounds to 1, so 90 is saved.
        rotation.savedYAxisAngle = 90.0f * static_cast<float>(RoundToInt(rotation.yAxisAngle() / 90));
        rotation.mode = BoardRotation::Mode::Presentation;
        BoardScale::instance->SetPresentationMode();
    });
}

Anim RotateBoardToInputMode(float duration, bool fromSavedYAxis) {
    const Anim takeBoard = Anims::Call([] {
        BoardRotation::instance->mode = BoardRotation::Mode::Animation;
        BoardScale::instance->presentationMode = false;
    });
    const Anim turn =
        Anims::AngleTween([] { return BoardRotation::instance->yAxisAngle(); },
                          [=] { return fromSavedYAxis ? BoardRotation::instance->savedYAxisAngle : 0; },
                          [](float angle) { BoardRotation::instance->setYAxisAngle(angle); });
    // Input mode waits until the turn has ended, so that the mode stays Animation while the angle
    // is being driven.
    return takeBoard
           + turn.SetDuration(duration).SetEase(fromSavedYAxis ? Easing::QuadraticOut : Easing::CubicOut)
           + Anims::Call([] { BoardRotation::instance->mode = BoardRotation::Mode::Input; });
}

}  // namespace lumbrel::CommonUIAnims
