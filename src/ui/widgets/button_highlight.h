// A slow pulse that marks the preferred button of a popup.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class ButtonHighlight final : public Component {
public:
    explicit ButtonHighlight(SceneObject& animationTarget) : animationTarget_(animationTarget) {}

    // Once, before SetHighlighted.
    void Init();
    void SetHighlighted(bool value);

private:
    void Update() override { EngineAnimPlayer::Update(player_); }

    SceneObject& animationTarget_;
    AnimPlayer player_;
};

}  // namespace lumbrel
