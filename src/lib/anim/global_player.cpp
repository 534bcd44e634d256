#include "lib/anim/global_player.h"

#include "engine/os/frame_clock.h"
#include "lib/anim/anims.h"

namespace lumbrel::inline QuilDev {
namespace {

std::vector<Anim> animations;

}  // namespace

void GlobalPlayer::Play(Anim animation) {
    if (animation->StartAnimation() == AnimResult::Completed) return;
    if (std::find(animations.begin(), animations.end(), animation) == animations.end()) {
        animations.push_back(std::move(animation));
    }
}

void GlobalPlayer::DelayCall(float delay, std::function<void()> action) {
    Play(Anims::Pause(delay) + Anims::Call(std::move(action)));
}

void GlobalPlayer::NextFrameCall(std::function<void()> action) {
    Play(Anims::SkipFrames(1) + Anims::Call(std::move(action)));
}

void GlobalPlayer::Update() {
    // By index: callbacks append to the list, and what they append gets this frame too.
    for (std::size_t i = 0; i < animations.size();) {
        const Anim animation = animations[i];
        float deltaTime = FrameClock::deltaTime();
        if (animation->NextFrame(deltaTime) == AnimResult::Completed) {
            std::erase(animations, animation);
        } else {
            ++i;
        }
    }
}

// What is still waiting refers to the scene that is going away.
void GlobalPlayer::OnDestroy() {
    animations.clear();
}

}  // namespace lumbrel::inline QuilDev
