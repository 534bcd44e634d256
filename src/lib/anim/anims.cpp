/*
 * Wraps the node classes in handles, so that scripts can build motion without naming those
 * classes. Most factories allocate one node, while the two-argument Merge and Sequence go through
 * the operators and may extend an argument instead. The setters forward to the members of Anim and
 * change the given node in place. Nothing is played here; that begins when an owner starts the
 * tree.
 */
#include "lib/anim/anims.h"

#include "lib/anim/basic_anims.h"
#include "lib/anim/composite_anims.h"

namespace lumbrel::inline QuilDev::Anims {

Anim Empty() {
    return std::make_shared<EmptyAnim>();
}

Anim Merge() {
    return std::make_shared<MergedAnims>();
}

Anim Merge(const Anim& animA, const Anim& animB) {
    // Returns animA itself, extended, if it is a merged group, or else animB if that is one; a new
    // group is made only when neither is.
    return animA * animB;
}

Anim Sequence() {
    return std::make_shared<AnimSequence>();
}

Anim Sequence(const Anim& animA, const Anim& animB) {
    // Only a sequence on the left is extended in place, so reusing animA afterwards also means
    // reusing what was added.
    return animA + animB;
}

Anim MasterSlave(const Anim& primary, const Anim& slave) {
    return std::make_shared<SlaveAnims>(primary, slave);
}

Anim Pause(float sec) {
    return std::make_shared<PauseAnim>(sec);
}

Anim SkipFrames(int numFrames) {
    return std::make_shared<SkipFramesAnim>(numFrames);
}

Anim Call(std::function<void()> callback) {
    return std::make_shared<CallbackAnim>(std::move(callback));
}

Anim Make(std::function<AnimResult()> startCallback, std::function<AnimResult(float)> nextFrameCallback) {
    return std::make_shared<AnimFromDelegates>(std::move(startCallback), std::move(nextFrameCallback));
}

Anim MakeInfinity(std::function<void(float)> nextFrameCallback) {
    // Without a start function the node begins active, and it never completes by itself. Its
    // length is unknown, so GotoEndAndStop on a player that holds it directly gives the callback
    // one step of up to about 1000 seconds.
    return Make(nullptr, [callback = std::move(nextFrameCallback)](float deltaTime) {
        callback(deltaTime);
        return AnimResult::Active;
    });
}

Anim Until(std::function<bool()> condition) {
    // The variadic parameter lets one lambda serve as both the start function, which gets no
    // argument, and the frame function, which gets the time. A condition that already holds thus
    // completes at the start, without waiting for a frame. Each use keeps its own copy of the
    // condition.
    const auto test = [condition = std::move(condition)](auto...) { return CompletedIf(condition()); };
    return Make(test, test);
}

Anim If(std::function<bool()> condition, const Anim& childAnim) {
    return std::make_shared<ConditionAnim>(std::move(condition), childAnim);
}

Anim If(std::function<bool()> condition, const Anim& mainAnim, const Anim& elseAnim) {
    return std::make_shared<ConditionAnim>(std::move(condition), mainAnim, elseAnim);
}

Anim Loop(const Anim& loop) {
    return std::make_shared<LoopAnim>(std::nullopt, loop);
}

Anim Loop(int loops, const Anim& loop) {
    return std::make_shared<LoopAnim>(loops, loop);
}

Anim Dynamic(std::function<Anim()> creator) {
    return std::make_shared<DynamicAnim>(std::move(creator));
}

std::shared_ptr<AnimPlayer> Player() {
    return std::make_shared<AnimPlayer>();
}

std::shared_ptr<AnimPlayer> Player(const Anim& animation) {
    return AnimExtensions::MakePlayer(animation);
}

Anim SetEase(const Anim& anim, Easing easing) {
    return anim.SetEase(easing);
}

Anim SetEase(const Anim& anim, EasingFuncs::Func func) {
    return anim.SetEase(std::move(func));
}

Anim SetEase(const Anim& anim, Curve curve) {
    return anim.SetEase(std::move(curve));
}

Anim SetEndValue(const Anim& anim, float value) {
    return anim.SetEndValue(value);
}

Anim SetEndValue(const Anim& anim, Quat value) {
    return anim.SetEndValue(value);
}

// The type is spelled with its namespace because Color alone names a function here.
Anim SetEndValue(const Anim& anim, std::string_view animName, lumbrel::Color value) {
    return anim.SetEndValue(animName, value);
}

Anim SetEndValue(const Anim& anim, std::string_view animName, Vec3 value) {
    return anim.SetEndValue(animName, value);
}

Anim SetImpulse(const Anim& anim, Vec3 impulse) {
    return anim.SetImpulse(impulse);
}

}  // namespace lumbrel::inline QuilDev::Anims
