/*
 * Forwards the handle's setters to the shared node and builds trees with the two operators. Eases,
 * end values and impulses travel through SetParameter as a std::any, to be matched by name further
 * down; names and durations go to the node directly. The setters copy no node, so a change shows
 * through other handles to it.
 */
#include "lib/anim/anim.h"

#include "lib/anim/box.h"
#include "lib/anim/composite_anims.h"
#include "lib/anim/shake_tween.h"
#include "lib/anim/tween_anim.h"

namespace lumbrel::inline QuilDev {
namespace {

template <class T>
std::any Boxed(const T& value) {
    return Box<T>::Shared.SetValue(value);
}

}  // namespace

// An unowned node comes back as itself, so the caller's handle still reaches it. For an owned one
// the result is a separate copy, which later changes through the old handle miss.
Anim Anim::CloneIfHasParent() const {
    return node_->hasParent() ? node_->Clone() : *this;
}

Anim Anim::SetName(std::string name) const {
    node_->SetName(std::move(name));
    return *this;
}

Anim Anim::SetDuration(float duration) const {
    node_->SetDuration(duration);
    return *this;
}

Anim Anim::SetDuration(std::string_view animName, float duration) const {
    node_->SetDuration(animName, duration);
    return *this;
}

Anim Anim::SetEase(Easing easing) const {
    return SetParameter(TweenParams::EaseParam, Boxed(easing));
}

Anim Anim::SetEase(EasingFuncs::Func func) const {
    return SetParameter(TweenParams::EaseParam, std::move(func));
}

Anim Anim::SetEase(Curve curve) const {
    // The lambda becomes an EasingFuncs::Func before it is put in the std::any, so curves and
    // functions arrive as one type.
    return SetEase([curve = std::move(curve)](float k) { return curve.Evaluate(k); });
}

Anim Anim::SetEndValue(float value) const {
    return SetParameter(TweenParams::EndValueParam, Boxed(value));
}

Anim Anim::SetEndValue(Quat value) const {
    return SetParameter(TweenParams::EndValueParam, Boxed(value));
}

Anim Anim::SetEndValue(std::string_view animName, Color value) const {
    return SetParameter(animName, TweenParams::EndValueParam, Boxed(value));
}

Anim Anim::SetEndValue(std::string_view animName, Vec3 value) const {
    return SetParameter(animName, TweenParams::EndValueParam, Boxed(value));
}

Anim Anim::SetImpulse(Vec3 impulse) const {
    return SetParameter(ShakeVector3Tween::ImpulseParam, Boxed(impulse));
}

Anim Anim::SetParameter(std::string_view paramName, const std::any& value) const {
    node_->SetParameter(paramName, value);
    return *this;
}

Anim Anim::SetParameter(std::string_view animName, std::string_view paramName, const std::any& value) const {
    node_->SetParameter(animName, paramName, value);
    return *this;
}

Anim operator+(const Anim& first, const Anim& then) {
    if (auto* const sequence = dynamic_cast<AnimSequence*>(&*first)) {
        sequence->AppendNext(then);
        return first;
    }
    // The new sequence on the left sends both additions through the branch above: first joins it,
    // then the other. A sequence on the right is not unpacked but handed over as one node.
    return Anim(std::make_shared<AnimSequence>()) + first + then;
}

Anim operator*(const Anim& a, const Anim& b) {
    if (auto* const group = dynamic_cast<MergedAnims*>(&*a)) {
        group->Merge(b);
        return a;
    }
    // Both sides play at once, so the operands may be swapped to extend the group that exists.
    if (dynamic_cast<MergedAnims*>(&*b)) return b * a;
    return Anim(std::make_shared<MergedAnims>()) * a * b;
}

}  // namespace lumbrel::inline QuilDev
