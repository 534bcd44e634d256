/*
 * Plays one animation at a time while letting its callbacks call back into the player. Start,
 * NextFrame and GotoEndAndStop wrap their calls into the animation in a Step, and the Steps on the
 * stack form a chain from innermostStep_ outwards. Whatever takes over marks that chain as
 * interrupted; the wrapped call checks its own Step on return, before it touches a player that may
 * be gone. On completion a loop restarts first, and only then is the queue served.
 */
#include "lib/anim/anim_player.h"

#include <utility>

#include "engine/os/frame_clock.h"
#include "engine/os/log.h"

namespace lumbrel::inline QuilDev {
namespace {

// How far GotoEndAndStop drives an animation that cannot tell its length, in seconds.
constexpr float kLongestJump = 1000;
// Summed durations are rounded; without a little extra, a jump could stop just short of the last calls.
constexpr float kJumpSlack = 1e-3f;

}  // namespace

// One call into the current animation. It lives on the stack, keeps the tree alive, and learns what the
// callbacks did to the player meanwhile.
class AnimPlayer::Step {
public:
    explicit Step(AnimPlayer& owner)
        : player(&owner), animation(owner.currentAnim_), outer(std::exchange(owner.innermostStep_, this)) {}
    // The chain holds the address of each Step, so a copy would not be part of it.
    Step(const Step&) = delete;
    ~Step() {
        // Steps end in reverse order of their making, so the outer one is the right head to
        // restore.
        if (player) player->innermostStep_ = outer;
    }

    AnimPlayer* player;  // null once it is destroyed
    const Anim animation;
    Step* const outer;
    bool isInterrupted = false;
};

AnimPlayer& AnimPlayer::operator=(AnimPlayer&& other) noexcept {
    InterruptSteps();
    // Running Steps stay with the player that made them: innermostStep_ is not moved, and both
    // chains are only told to leave the state alone.
    other.InterruptSteps();
    timeScale = other.timeScale;
    isLoop = other.isLoop;
    state_ = std::exchange(other.state_, State::Stopped);
    time_ = other.time_;
    currentAnim_ = std::exchange(other.currentAnim_, {});
    animationsList_ = std::exchange(other.animationsList_, {});
    queueToPlay_ = std::exchange(other.queueToPlay_, {});
    return *this;
}

AnimPlayer::~AnimPlayer() {
    Abandon();
    // The Steps outlive the player on the stack; without this their destructors would write into
    // it.
    for (Step* step = innermostStep_; step; step = step->outer) step->player = nullptr;
}

// Goes further than InterruptSteps, which lets the running animation finish its step: here the
// nodes are also told to run nothing more.
void AnimPlayer::Abandon() {
    InterruptSteps();
    for (const Step* step = innermostStep_; step; step = step->outer) step->animation->Abandon();
}

void AnimPlayer::InterruptSteps() {
    for (Step* step = innermostStep_; step; step = step->outer) step->isInterrupted = true;
}

AnimPlayer& AnimPlayer::Add(const Anim& animation) {
    if (!currentAnim_) {
        currentAnim_ = Own(animation);
        return *this;
    }
    // The first animation enters the list only when a second arrives: after adding a the list is
    // empty, after b it is a, b.
    if (animationsList_.empty()) animationsList_.push_back(currentAnim_);
    animationsList_.push_back(Own(animation));
    return *this;
}

AnimPlayer& AnimPlayer::Add(std::string animName, const Anim& animation) {
    return Add(animation.SetName(std::move(animName)));
}

void AnimPlayer::Play() {
    if (currentAnim_) Start(currentAnim_);
}

void AnimPlayer::Play(std::string_view animName) {
    // A lone animation is not in the list, so the current one is tested first. It also wins over a
    // listed one of the same name.
    const bool isCurrent = currentAnim_ && currentAnim_->name() == animName;
    if (const Anim animation = isCurrent ? currentAnim_ : FindInList(animName)) Start(animation);
}

void AnimPlayer::PlayOrAddToQueue(std::string_view animName) {
    const Anim animation = FindInList(animName);
    if (!animation) return;
    if (isPlaying()) {
        queueToPlay_.push_back(animation);
    } else {
        Start(animation);
    }
}

void AnimPlayer::GotoEndAndStop() {
    // A stopped animation is started first, and a paused one resumes where it was. Nothing is left
    // to do if there is none, if a callback took over or if it completed on starting.
    if (!isPlaying() && !(currentAnim_ && Start(currentAnim_) && isPlaying())) return;

    InterruptSteps();
    const float target = durationIsKnown() ? duration() : kLongestJump;
    // With a duration of 2 and 0.5 played, the jump is 1.501 seconds. It is a single step that
    // bypasses HandleCompletion, so neither the loop nor the queue follows.
    float jump = std::max(target - time_, 0.0f) + kJumpSlack;
    const Step step(*this);
    step.animation->NextFrame(jump);
    if (step.isInterrupted) return;
    state_ = State::Stopped;
    time_ = target;
}

void AnimPlayer::Pause() {
    if (isPlaying()) state_ = State::Paused;
}

void AnimPlayer::Stop() {
    // A step that is under way must not loop or start the queue after this.
    InterruptSteps();
    time_ = 0;
    state_ = State::Stopped;
}

const std::string& AnimPlayer::currentAnimName() const {
    // The name is returned by reference, so the empty one must outlive the call.
    static const std::string none;
    return currentAnim_ ? currentAnim_->name() : none;
}

void AnimPlayer::setDuration(float duration) {
    if (currentAnim_) currentAnim_->setDuration(duration);
}

AnimPlayer& AnimPlayer::SetDuration(float duration) {
    setDuration(duration);
    return *this;
}

AnimResult AnimPlayer::StartAnimation() {
    Play();
    return CompletedIf(!isPlaying());
}

AnimResult AnimPlayer::NextFrame(float& deltaTime) {
    // A paused player stays Active and leaves deltaTime whole, so to its owner the frame is used
    // up.
    if (!isPlaying()) return CompletedIf(state_ == State::Stopped);

    // Outlasts the steps below, to tell whether there still is a player to ask.
    const Step frame(*this);
    float rest = deltaTime;
    bool isInCharge = true;
    // A looping player spends the rest of the frame on its next round: with 0.1 left to play and
    // 0.3 offered, the first pass consumes 0.1 and the second is offered 0.2.
    do {
        float consumed = rest;
        const Step step(*this);
        const AnimResult result = step.animation->NextFrame(consumed);
        rest -= consumed;
        // The interruption is tested first, because HandleCompletion needs a living player that is
        // still this step's to change.
        isInCharge = !step.isInterrupted && (result == AnimResult::Active || HandleCompletion());
    } while (isInCharge && rest > 0 && isLoop && isPlaying());

    if (isInCharge) time_ += deltaTime - rest;
    return CompletedIf(!frame.player || state_ == State::Stopped);
}

bool AnimPlayer::HandleCompletion() {
    // Must come before Start, which takes a paused state as a request to resume.
    state_ = State::Stopped;
    if (isLoop && !Start(currentAnim_)) return false;
    // A loop that is running again keeps the queue waiting; one that completed on its restart lets
    // the queue go on.
    if (state_ != State::Stopped || queueToPlay_.empty()) return true;

    const Anim next = queueToPlay_.front();
    // Removed before the start, so that callbacks see only what is still to come.
    queueToPlay_.erase(queueToPlay_.begin());
    return Start(next);
}

bool AnimPlayer::Start(Anim animation) {
    const bool resumes = std::exchange(state_, State::Playing) == State::Paused;
    if (!resumes || animation != currentAnim_) InterruptSteps();
    currentAnim_ = std::move(animation);
    if (resumes) return true;

    time_ = 0;
    const Step step(*this);
    const AnimResult result = step.animation->StartAnimation();
    // The state now belongs to the callback that took over, and the result of this start must not
    // overwrite it.
    if (step.isInterrupted) return false;
    if (result == AnimResult::Completed) state_ = State::Stopped;
    return true;
}

Anim AnimPlayer::FindInList(std::string_view animName) const {
    for (const Anim& animation : animationsList_) {
        if (animation->name() == animName) return animation;
    }
    Log::Error("Unknown animation: {}", animName);
    return {};
}

Anim AnimPlayer::CloneInternal() const {
    return currentAnim_ ? std::make_shared<AnimPlayer>(currentAnim_->Clone())
                        : std::make_shared<AnimPlayer>();
}

void AnimPlayer::SetInheritParameter(const Parameter& parameter) {
    if (currentAnim_) parameter.SendTo(currentAnim_);
}

std::shared_ptr<AnimPlayer> AnimExtensions::MakePlayer(const Anim& anim) {
    return std::make_shared<AnimPlayer>(anim);
}

void EngineAnimPlayer::Update(AnimPlayer& player) {
    // The only place that applies timeScale: a player nested in a tree gets its parent's time
    // unscaled.
    float deltaTime = FrameClock::deltaTime() * player.timeScale;
    player.NextFrame(deltaTime);
}

}  // namespace lumbrel::inline QuilDev
