// A whole screen that fades in over the game and out again. Its object is inactive while it is away.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class Overlay final : public Component {
public:
    Overlay();

    void Show();
    void Hide();
    // False from the moment it begins to fade out.
    bool isShown() const { return isShown_; }

private:
    void Update() override { EngineAnimPlayer::Update(fade_); }

    AnimPlayer fade_;
    bool isShown_ = false;
};

}  // namespace lumbrel
