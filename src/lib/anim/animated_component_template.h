// A model to copy: a component that owns a player, names its animations and plays them on request.
#pragma once

#include "lib/anim/anims.h"

namespace lumbrel::inline QuilDev {

class AnimatedComponentTemplate final : public Component {
public:
    AnimatedComponentTemplate() {
        player_.Add("Show", Anims::LocalScale(*this, 1).SetDuration(1));
        player_.Add("Hide", Anims::LocalScale(*this, 0).SetDuration(0.5f));
    }

    void Show() { player_.Play("Show"); }
    void Hide() { player_.Play("Hide"); }

private:
    void Update() override { EngineAnimPlayer::Update(player_); }

    AnimPlayer player_;
};

}  // namespace lumbrel::inline QuilDev
