// A flutter of scale, every few seconds, that draws the eye to a button.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class FlickeringElement final : public Component {
public:
    explicit FlickeringElement(SceneObject& targetTransform, float scaleDelta = 0.03f);

    bool isPlaying() const { return player_.isPlaying(); }
    void StartFlickering();
    // The scale stays where it is.
    void StopFlickering() { player_.Stop(); }

private:
    void Update() override { EngineAnimPlayer::Update(player_); }

    AnimPlayer player_;
};

}  // namespace lumbrel
