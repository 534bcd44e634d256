// The animation model. Motion is a tree of small nodes, held by shared handles and joined by operators:
// `a + b` plays b after a, and `a * b` plays both at once.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "lib/anim/easing.h"

namespace lumbrel::inline QuilDev {

enum class AnimResult { Active, Completed };

constexpr AnimResult CompletedIf(bool isDone) {
    return isDone ? AnimResult::Completed : AnimResult::Active;
}

class IAnim;

// A handle to a node. Copies share the node; the setters change it and return the handle, to chain.
class Anim {
public:
    // No node. Assign one before use.
    Anim() = default;
    template <std::derived_from<IAnim> Node>
    Anim(std::shared_ptr<Node> node) : node_(std::move(node)) {}

    explicit operator bool() const { return node_ != nullptr; }
    IAnim* operator->() const { return node_.get(); }
    IAnim& operator*() const { return *node_; }
    bool operator==(const Anim&) const = default;

    // A node has one owner; a second one gets a copy.
    Anim CloneIfHasParent() const;

    Anim SetName(std::string name) const;

    // Seconds. A tween whose duration is never set jumps to its end.
    Anim SetDuration(float duration) const;
    Anim SetDuration(std::string_view animName, float duration) const;

    // For every tween in the tree. Tweens start out as CubicOut.
    Anim SetEase(Easing easing) const;
    Anim SetEase(EasingFuncs::Func func) const;
    Anim SetEase(Curve curve) const;

    Anim SetEndValue(float value) const;
    Anim SetEndValue(Quat value) const;
    Anim SetEndValue(std::string_view animName, Color value) const;
    Anim SetEndValue(std::string_view animName, Vec3 value) const;
    Anim SetImpulse(Vec3 impulse) const;

    // See IAnim::SetParameter.
    Anim SetParameter(std::string_view paramName, const std::any& value) const;
    Anim SetParameter(std::string_view animName, std::string_view paramName, const std::any& value) const;

private:
    std::shared_ptr<IAnim> node_;
};

// What every node does. An owner starts it, then advances it until it completes, and may start it again.
class IAnim {
public:
    static constexpr float kUnknownDuration = std::numeric_limits<float>::infinity();

    virtual ~IAnim() = default;

    // Empty when it has none.
    virtual const std::string& name() const = 0;
    virtual bool durationIsKnown() const = 0;
    // Seconds.
    virtual float duration() const = 0;
    virtual void setDuration(float duration) = 0;
    virtual bool hasParent() const = 0;

    // Goes back to the beginning and does the work of time zero. A node that completes here is not advanced.
    virtual AnimResult StartAnimation() = 0;
    // Takes the time offered and leaves in `deltaTime` what it consumed, so that the rest of the frame can go
    // to the next node.
    virtual AnimResult NextFrame(float& deltaTime) = 0;
    // Makes the step that is under way, if any, return without running anything more.
    virtual void Abandon() = 0;

    virtual IAnim& SetName(std::string name) = 0;
    virtual IAnim& SetDuration(float duration) = 0;
    // For the first node of that name on each path down the tree.
    virtual IAnim& SetDuration(std::string_view animName, float duration) = 0;
    // Offers a value to the nodes of the tree: to all, or to those of one name. A node that knows the
    // parameter throws std::bad_any_cast at a value of the wrong type.
    virtual IAnim& SetParameter(std::string_view paramName, const std::any& value) = 0;
    virtual IAnim& SetParameter(std::string_view animName, std::string_view paramName,
                                const std::any& value) = 0;

    // A deep copy of the same name, unowned and not started.
    virtual Anim Clone() const = 0;
    // Marks the node as owned, for good.
    virtual IAnim& SetParent(const IAnim& parent) = 0;
};

// A left operand that is already a sequence (or a parallel group) is extended in place.
Anim operator+(const Anim& first, const Anim& then);
Anim operator*(const Anim& a, const Anim& b);

}  // namespace lumbrel::inline QuilDev
