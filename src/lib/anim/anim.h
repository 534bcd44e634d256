// The animation model. Motion is a tree of small nodes, held by shared handles and joined by operators:
// `a + b` plays b after a, and `a * b` plays both at once.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "lib/anim/easing.h"

namespace lumbrel::inline QuilDev {

enum class AnimResult { Active, Completed };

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

    Anim SetName(std::string name) const;

    // Seconds. A tween whose duration is never set jumps to its end.
    Anim SetDuration(float duration) const;
    Anim SetDuration(std::string_view animName, float duration) const;

    // For every tween in the tree. Tweens start out as CubicOut.
    Anim SetEase(Easing easing) const;
    Anim SetEase(Curve curve) const;

    Anim SetEndValue(float value) const;
    Anim SetEndValue(Quat value) const;
    Anim SetEndValue(std::string_view animName, Color value) const;
    Anim SetEndValue(std::string_view animName, Vec3 value) const;
    Anim SetImpulse(Vec3 impulse) const;

private:
    std::shared_ptr<IAnim> node_;
};

// A left operand that is already a sequence (or a parallel group) is extended in place.
Anim operator+(const Anim& first, const Anim& then);
Anim operator*(const Anim& a, const Anim& b);

}  // namespace lumbrel::inline QuilDev
