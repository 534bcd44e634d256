/*
 * Implements the leaf nodes, which differ mainly in how they use time. A callback does its work at
 * the start and consumes nothing, a pause consumes just what it needs, and a frame count or a pair
 * of functions takes the whole frame. Copies are built from the settings alone, so progress is not
 * carried over.
 */
#include "lib/anim/basic_anims.h"

#include "lib/anim/box.h"

namespace lumbrel::inline QuilDev {

Anim EmptyAnim::CloneInternal() const {
    return std::make_shared<EmptyAnim>();
}

// ---- CallbackAnim

CallbackAnim::CallbackAnim(Action callback) : callback_(std::make_shared<Action>(std::move(callback))) {}

AnimResult CallbackAnim::StartAnimation() {
    // The local pointer keeps the function alive if it replaces callback_ while running.
    if (const auto callback = callback_; *callback) (*callback)();
    return AnimResult::Completed;
}

AnimResult CallbackAnim::NextFrame(float& deltaTime) {
    // Hands the whole frame on to the next node.
    deltaTime = 0;
    return AnimResult::Completed;
}

Anim CallbackAnim::CloneInternal() const {
    return std::make_shared<CallbackAnim>(*callback_);
}

void CallbackAnim::SetInheritParameter(const Parameter& parameter) {
    if (IsMyParameter(parameter, CallbackParamName)) {
        callback_ = std::make_shared<Action>(Std::SmartCast<Action>(parameter.value));
    }
}

// ---- PauseAnim

AnimResult PauseAnim::StartAnimation() {
    timeLeft_ = duration_;
    return CompletedIf(duration_ <= 0);
}

AnimResult PauseAnim::NextFrame(float& deltaTime) {
    // With 0.2 left and 0.3 offered, it consumes 0.2 and completes, leaving 0.1 for the next node.
    deltaTime = std::min(deltaTime, timeLeft_);
    timeLeft_ -= deltaTime;
    return CompletedIf(timeLeft_ <= 0);
}

Anim PauseAnim::CloneInternal() const {
    return std::make_shared<PauseAnim>(duration_);
}

// ---- SkipFramesAnim

AnimResult SkipFramesAnim::StartAnimation() {
    framesLeft_ = numFrames_;
    return CompletedIf(framesLeft_ == 0);
}

AnimResult SkipFramesAnim::NextFrame(float&) {
    // A count of 2 gives Active, then Completed.
    return CompletedIf(framesLeft_ > 0 && --framesLeft_ == 0);
}

Anim SkipFramesAnim::CloneInternal() const {
    return std::make_shared<SkipFramesAnim>(numFrames_);
}

// ---- AnimFromDelegates

AnimResult AnimFromDelegates::StartAnimation() {
    return startAnimationDelegate ? startAnimationDelegate() : AnimResult::Active;
}

AnimResult AnimFromDelegates::NextFrame(float& deltaTime) {
    // The function gets the time by value, so it cannot give any back.
    return nextFrameDelegate ? nextFrameDelegate(deltaTime) : AnimResult::Completed;
}

Anim AnimFromDelegates::CloneInternal() const {
    return std::make_shared<AnimFromDelegates>(startAnimationDelegate, nextFrameDelegate);
}

}  // namespace lumbrel::inline QuilDev
