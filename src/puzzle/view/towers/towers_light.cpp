/*
 * Eases the light towards the rotation a visual set asks for and lays the board's angles over it.
 * currentRotation_ holds the set's part alone, written by SetLight or by the tween that LateUpdate
 * advances; Aim combines it with the board's angles afresh, so these never build up.
 */
#include "puzzle/view/towers/towers_light.h"

#include "core/shared_consts.h"
#include "core/shared_data.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {
namespace {

constexpr float kTiltShare = 0.5f;

}  // namespace

TowersLight::TowersLight(SceneObject& lightTransform, const BoardRotation& board)
    : lightTransform_(lightTransform),
      board_(board),
      defaultRotation_(lightTransform.localRotation()),
      currentRotation_(defaultRotation_) {
    player_.Add(Anims::QuaternionTween([this] { return currentRotation_; }, defaultRotation_,
                                       [this](Quat rotation) { currentRotation_ = rotation; })
                    .SetDuration(SharedConsts::VisualSetChangingTime));
}

void TowersLight::SetLight(const VisualSetSO& visualSet, bool immidiate) {
    const LightSettings& settings = visualSet.data.lightSettings;
    rotateWithBoard_ = settings.rotateWithBoard;
    const Quat target = settings.useCustomRotation ? Euler(settings.customRotation) : defaultRotation_;
    // The tween is stopped first, or its next update would write over the rotation set here.
    if (immidiate) {
        player_.Stop();
        currentRotation_ = target;
    } else {
        player_.currentAnim().SetEndValue(target);
        player_.Play();
    }
    Aim();
}

void TowersLight::LateUpdate() {
    if (!SharedData::isGameLoaded) return;
    EngineAnimPlayer::Update(player_);
    Aim();
}

void TowersLight::Aim() {
    const Quat turn = rotateWithBoard_ ? AngleAxis(board_.yAxisAngle(), kUp) : kNoRotation;
    // The turn goes on the left, about the parent's up axis, the tilt on the right, about the
    // light's own right axis: a board tilted by 40 degrees pitches the light by -20.
    lightTransform_.setLocalRotation(turn * currentRotation_
                                     * AngleAxis(-kTiltShare * board_.xAxisAngle(), kRight));
}

}  // namespace lumbrel
