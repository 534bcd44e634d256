/*
 * Routes names, durations and parameters for all nodes. Each form of SetParameter ends in the one
 * that takes both names, which either sets this node's duration or passes the parameter to
 * SetInheritParameter.
 */
#include "lib/anim/base_anim.h"

#include "lib/anim/box.h"

namespace lumbrel::inline QuilDev {

IAnim& BaseAnim::SetName(std::string name) {
    name_ = std::move(name);
    return *this;
}

IAnim& BaseAnim::SetDuration(float duration) {
    setDuration(duration);
    return *this;
}

IAnim& BaseAnim::SetDuration(std::string_view animName, float duration) {
    return SetParameter(animName, DurationParam, Box<float>::Shared.SetValue(duration));
}

IAnim& BaseAnim::SetParameter(std::string_view paramName, const std::any& value) {
    return SetParameter(AnyAnim, paramName, value);
}

IAnim& BaseAnim::SetParameter(std::string_view animName, std::string_view paramName, const std::any& value) {
    const Parameter parameter{animName, paramName, value};
    // A duration that matches stops here and does not reach the children, so the topmost match on
    // a path takes it.
    if (IsMyParameter(parameter, DurationParam)) {
        setDuration(Std::SmartCast<float>(value));
    } else {
        SetInheritParameter(parameter);
    }
    return *this;
}

Anim BaseAnim::Clone() const {
    return CloneInternal().SetName(name_);
}

IAnim& BaseAnim::SetParent(const IAnim&) {
    hasParent_ = true;
    return *this;
}

bool BaseAnim::IsMyParameter(const Parameter& parameter, std::string_view myParamName) const {
    return (parameter.animName == AnyAnim || parameter.animName == name_)
           && parameter.paramName == myParamName;
}

Anim BaseAnim::Own(const Anim& child) const {
    // A node that held itself would never be freed. It may still be unowned, which
    // CloneIfHasParent would let through.
    const Anim owned = &*child == this ? Clone() : child.CloneIfHasParent();
    owned->SetParent(*this);
    return owned;
}

}  // namespace lumbrel::inline QuilDev
