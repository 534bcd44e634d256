// Holds animations by name and plays one at a time. Its owner keeps it as a member and advances it every
// frame with EngineAnimPlayer::Update; made by Anims::Player, it is a node like any other.
//
// A callback may restart, stop, replace or destroy the player that is running it, and has the last word on
// what plays next. The animation it interrupts still finishes its step, unless the player was destroyed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/anim/base_anim.h"

namespace lumbrel::inline QuilDev {

class AnimPlayer final : public BaseAnim {
public:
    enum class State { Stopped, Playing, Paused };

    AnimPlayer() = default;
    explicit AnimPlayer(const Anim& animation) { Add(animation); }
    AnimPlayer(AnimPlayer&& other) noexcept { *this = std::move(other); }
    AnimPlayer& operator=(AnimPlayer&& other) noexcept;
    ~AnimPlayer() override;

    // Applied by EngineAnimPlayer::Update.
    float timeScale = 1;
    bool isLoop = false;

    // The first one added is current.
    AnimPlayer& Add(const Anim& animation);
    AnimPlayer& Add(std::string animName, const Anim& animation);

    // From the beginning; a paused player resumes instead.
    void Play();
    void Play(std::string_view animName);
    // Only for a player of several animations.
    void PlayOrAddToQueue(std::string_view animName);
    bool hasQueue() const { return !queueToPlay_.empty(); }
    void ClearQueue() { queueToPlay_.clear(); }
    void GotoEndAndStop();
    void Pause();
    // Animated values stay where they are, and the queue is kept.
    void Stop();

    bool isPlaying() const { return state_ == State::Playing; }
    // Seconds played of the current animation.
    float time() const { return time_; }
    const std::string& currentAnimName() const;
    // To send it parameters: `player.currentAnim().SetEndValue(1)`.
    const Anim& currentAnim() const { return currentAnim_; }

    // ---- As a node. Durations and parameters are the current animation's.

    float duration() const override { return currentAnim_ ? currentAnim_->duration() : 0; }
    void setDuration(float duration) override;
    using BaseAnim::SetDuration;
    AnimPlayer& SetDuration(float duration) override;
    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;
    void Abandon() override;

private:
    class Step;

    Anim CloneInternal() const override;
    void SetInheritParameter(const Parameter& parameter) override;

    // Logs an error and gives no node when the list has none of that name.
    Anim FindInList(std::string_view animName) const;
    // These two give false when a callback took over; the player may be gone then.
    bool Start(Anim animation);
    bool HandleCompletion();
    void InterruptSteps();

    State state_ = State::Stopped;
    float time_ = 0;
    Anim currentAnim_;
    // Empty until there are two.
    std::vector<Anim> animationsList_;
    std::vector<Anim> queueToPlay_;
    Step* innermostStep_ = nullptr;
};

namespace AnimExtensions {
std::shared_ptr<AnimPlayer> MakePlayer(const Anim& anim);
}  // namespace AnimExtensions

namespace EngineAnimPlayer {
// Advances the player by this frame's time.
void Update(AnimPlayer& player);
}  // namespace EngineAnimPlayer

}  // namespace lumbrel::inline QuilDev
