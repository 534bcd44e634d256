// The nodes without children: nothing, a call, a wait, and a node made of two functions.
#pragma once

#include "lib/anim/base_anim.h"

namespace lumbrel::inline QuilDev {

class EmptyAnim final : public BaseAnim {
public:
    AnimResult StartAnimation() override { return AnimResult::Completed; }
    AnimResult NextFrame(float&) override { return AnimResult::Completed; }

private:
    Anim CloneInternal() const override;
};

class CallbackAnim final : public BaseAnim {
public:
    using Action = std::function<void()>;
    // Takes an Action.
    static constexpr std::string_view CallbackParamName = "Callback";

    explicit CallbackAnim(Action callback);

    float duration() const override { return 0; }
    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
    void SetInheritParameter(const Parameter& parameter) override;

    // Shared, so that a callback can replace itself while it runs.
    std::shared_ptr<const Action> callback_;
};

class PauseAnim final : public BaseAnim {
public:
    explicit PauseAnim(float duration) : duration_(duration) {}

    float duration() const override { return duration_; }
    void setDuration(float duration) override { duration_ = duration; }
    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;

    float duration_;
    float timeLeft_ = 0;
};

class SkipFramesAnim final : public BaseAnim {
public:
    // A negative count never ends.
    explicit SkipFramesAnim(int numFrames) : numFrames_(numFrames) {}

    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;

    const int numFrames_;
    int framesLeft_ = 0;
};

class AnimFromDelegates final : public BaseAnim {
public:
    AnimFromDelegates(std::function<AnimResult()> start, std::function<AnimResult(float)> nextFrame)
        : startAnimationDelegate(std::move(start)), nextFrameDelegate(std::move(nextFrame)) {}

    // Without the first the node starts active; without the second it completes on its first frame.
    std::function<AnimResult()> startAnimationDelegate;
    std::function<AnimResult(float)> nextFrameDelegate;

    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
};

}  // namespace lumbrel::inline QuilDev
