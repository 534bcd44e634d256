// Holds animations by name and plays one at a time. Its owner keeps it as a member and advances it every
// frame with EngineAnimPlayer::Update.
#pragma once

#include <string>
#include <string_view>

#include "lib/anim/anim.h"

namespace lumbrel::inline QuilDev {

class AnimPlayer {
public:
    AnimPlayer() = default;
    explicit AnimPlayer(const Anim& animation);

    float timeScale = 1;
    bool isLoop = false;

    AnimPlayer& Add(const Anim& animation);
    AnimPlayer& Add(std::string animName, const Anim& animation);

    // From the beginning; a paused player resumes instead.
    void Play();
    void Play(std::string_view animName);
    void PlayOrAddToQueue(std::string_view animName);
    void GotoEndAndStop();
    void Pause();
    void Stop();

    bool isPlaying() const;
    float time() const;
    const std::string& currentAnimName() const;
    // To send it parameters: `player.currentAnim().SetEndValue(1)`.
    const Anim& currentAnim() const;
};

namespace EngineAnimPlayer {
// Advances the player by this frame's time.
void Update(AnimPlayer& player);
}  // namespace EngineAnimPlayer

}  // namespace lumbrel::inline QuilDev
