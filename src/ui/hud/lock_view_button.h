// The padlock that holds the camera's view. It shakes when the player pulls against it.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class LockViewButton final : public Component {
public:
    LockViewButton(SceneObject& notLockedImage, SceneObject& lockedImage);

    // Unlocking also goes back to the default view, which has no padlock.
    void OnClick();

private:
    void Awake() override;
    void Update() override;

    SceneObject& notLockedImage_;
    SceneObject& lockedImage_;
    AnimPlayer lockedAnim_;
};

}  // namespace lumbrel
