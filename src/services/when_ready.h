// For answers from a service that arrive before the part of the game they are meant for exists.
#pragma once

#include "lib/anim/anims.h"
#include "lib/anim/global_player.h"

namespace lumbrel {

// Runs the action now, or in the first frame in which the condition holds.
inline void WhenReady(std::function<bool()> condition, std::function<void()> action) {
    if (condition()) {
        action();
    } else {
        GlobalPlayer::Play(Anims::Until(std::move(condition)) + Anims::Call(std::move(action)));
    }
}

}  // namespace lumbrel
