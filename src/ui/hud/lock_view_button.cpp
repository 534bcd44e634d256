/*
 * A click toggles the shared camera lock and saves, and Update copies the flag into the two images
 * on every frame. The shake is separate from the click: an event of BoardRotation starts it, and
 * Update advances it.
 */
#include "ui/hud/lock_view_button.h"

#include "core/local_save.h"
#include "core/shared_data.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_rotation.h"

namespace lumbrel {
namespace {

constexpr Vec3 kShakeImpulse{-200, 0, 0};
constexpr float kShakeBackPower = 900;
constexpr float kShakeDamping = 7;

}  // namespace

LockViewButton::LockViewButton(SceneObject& notLockedImage, SceneObject& lockedImage)
    : notLockedImage_(notLockedImage),
      lockedImage_(lockedImage),
      lockedAnim_(Anims::ShakeLocalPosition(*this, kShakeImpulse, kShakeBackPower, kShakeDamping)) {}

void LockViewButton::OnClick() {
    SharedData::isCameraViewLocked = !SharedData::isCameraViewLocked;
    if (!SharedData::isCameraViewLocked) {
        SharedData::cameraViewType = CameraViewType::DefaultView;
        object().setActive(false);
    }
    // Comes last, so that the save finds the lock and the view type already changed together.
    LocalSave::Save();
}

void LockViewButton::Awake() {
    // BoardRotation::instance must be set by the time this runs.
    Listen(BoardRotation::instance->onAttemptToChangedLockedView, [this] {
        // Attempts during a shake are dropped, so a stream of them does not keep restarting it.
        if (!lockedAnim_.isPlaying()) lockedAnim_.Play();
    });
}

void LockViewButton::Update() {
    notLockedImage_.setActive(!SharedData::isCameraViewLocked);
    lockedImage_.setActive(SharedData::isCameraViewLocked);
    EngineAnimPlayer::Update(lockedAnim_);
}

}  // namespace lumbrel
