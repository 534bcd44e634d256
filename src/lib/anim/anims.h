// Ready-made animations: the one header to include for scripting motion.
// Tweens of scene objects read their start value each time they start, and do nothing once their target
// is destroyed.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "lib/anim/anim.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {
class CanvasGroup;
class Graphic;
class SpriteRenderer;
}  // namespace lumbrel

namespace lumbrel::inline QuilDev::Anims {

template <class T>
using Reader = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// ---- Combinators

Anim Empty();
Anim Merge(const Anim& animA, const Anim& animB);
Anim Sequence(const Anim& animA, const Anim& animB);
// The slave runs only while the primary does.
Anim MasterSlave(const Anim& primary, const Anim& slave);
Anim Pause(float sec);
Anim SkipFrames(int numFrames);
Anim Call(std::function<void()> callback);
Anim Make(std::function<AnimResult()> startCallback, std::function<AnimResult(float)> nextFrameCallback);
Anim MakeInfinity(std::function<void(float)> nextFrameCallback);
Anim Until(std::function<bool()> condition);
Anim If(std::function<bool()> condition, const Anim& childAnim);
Anim If(std::function<bool()> condition, const Anim& mainAnim, const Anim& elseAnim);
Anim Loop(const Anim& loop);
Anim Loop(int loops, const Anim& loop);
// Built anew each time it starts.
Anim Dynamic(std::function<Anim()> creator);
// Empty composites, to extend with `+` and `*`.
Anim Sequence();
Anim Merge();
// A player that can sit inside another tree.
std::shared_ptr<AnimPlayer> Player();
std::shared_ptr<AnimPlayer> Player(const Anim& animation);

// ---- Parameters. Each is also a member of Anim, which chains better.

Anim SetEase(const Anim& anim, Easing easing);
Anim SetEase(const Anim& anim, EasingFuncs::Func func);
Anim SetEase(const Anim& anim, Curve curve);
Anim SetEndValue(const Anim& anim, float value);
Anim SetEndValue(const Anim& anim, Quat value);
Anim SetEndValue(const Anim& anim, std::string_view animName, lumbrel::Color value);
Anim SetEndValue(const Anim& anim, std::string_view animName, Vec3 value);
Anim SetImpulse(const Anim& anim, Vec3 impulse);

// ---- Values. A reader is asked each time the tween starts. GenericTween is in tween_anim.h.

Anim FloatTween(float startValue, float endValue, Setter<float> setValue);
Anim FloatTween(Reader<float> startValue, float endValue, Setter<float> setValue);
Anim FloatTween(Reader<float> startValue, Reader<float> endValue, Setter<float> setValue);
Anim QuaternionTween(Reader<Quat> startValue, Quat endValue, Setter<Quat> setValue);
Anim ColorTween(Reader<lumbrel::Color> startValue, lumbrel::Color endValue, Setter<lumbrel::Color> setValue);
// Degrees, the short way round.
Anim AngleTween(Reader<float> startValue, float endValue, Setter<float> setValue);
Anim AngleTween(Reader<float> startValue, Reader<float> endValue, Setter<float> setValue);

// ---- Scene objects

// What an animation moves: an object, or the object of a component.
struct Target {
    Target(SceneObject& target) : object(target) {}
    Target(const Component& component) : object(component.object()) {}
    Handle<SceneObject> object;
};

Anim LocalScale(const Target& target, float endValue);
Anim LocalScale(const Target& target, Vec3 endValue);
Anim LocalPosition(const Target& target, Vec3 endValue);
Anim WorldPosition(const Target& target, Vec3 endValue);
Anim LocalX(const Target& target, float endValue);
Anim LocalY(const Target& target, float endValue);
Anim WorldY(const Target& target, float endValue);
Anim LocalRotation(const Target& target, Quat endValue);
Anim LocalRotation(const Target& target, Vec3 axis, float angle);
Anim SetActive(const Target& target, bool isActive);
Anim ShakeLocalPosition(const Target& target, Vec3 impulse, float backPower, float damping);

Anim Alpha(SpriteRenderer& sprite, float endValue);
Anim Alpha(CanvasGroup& group, float endValue);
Anim Alpha(Graphic& graphic, float endValue);
Anim Alpha(Graphic& graphic, Reader<float> endValue);
Anim Color(Graphic& graphic, lumbrel::Color endValue);

}  // namespace lumbrel::inline QuilDev::Anims
