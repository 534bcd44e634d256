// The part of Anims that moves values and scene objects.

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "lib/anim/anims.h"
#include "lib/anim/shake_tween.h"
#include "lib/anim/tween_anim.h"
#include "lib/transform_extensions.h"

namespace lumbrel::inline QuilDev::Anims {
namespace {

// Tweens a property of something that may be destroyed meanwhile.
template <class T, class Owner, class End, class Get, class Set>
Anim PropertyTween(Handle<Owner> owner, End endValue, Get get, Set set,
                   LerpDelegate<T> lerp = LerpUnclamped) {
    // The handle is tested at every read, so a destroyed owner yields T{}, such as 0 for a float.
    // std::invoke lets get be a member function, a data member or a lambda.
    const auto read = [owner, get] { return owner ? std::invoke(get, *owner) : T{}; };
    // Does nothing once the owner is gone, and the tween is not told.
    const auto write = [owner, set](T value) {
        if (owner) std::invoke(set, *owner, value);
    };
    // End may be a plain value or a Reader of it. It is passed on as it came, so this one helper
    // serves both kinds.
    return GenericTween<T>(read, std::move(endValue), lerp, write);
}

// Fits any owner with a color field. Only the alpha is read and written, so red, green and blue
// may be changed by others while the tween runs.
template <class Owner, class End>
Anim ColorAlpha(Owner& owner, End endValue) {
    // Owner is spelled out because it could not be deduced through the conversion from a reference
    // to a Handle.
    return PropertyTween<float, Owner>(
        owner, std::move(endValue), [](const Owner& o) { return o.color.a; },
        [](Owner& o, float alpha) { o.color.a = alpha; });
}

}  // namespace

// Unclamped interpolation lets an easing overshoot: from 0 to 10, a progress of 1.1 writes 11. The
// setter must accept such values.
Anim FloatTween(float startValue, float endValue, Setter<float> setValue) {
    return GenericTween<float>(startValue, endValue, LerpUnclamped, std::move(setValue));
}

// The start is passed as a function and is not read here, so it need not be known when the tween
// is built.
Anim FloatTween(Reader<float> startValue, float endValue, Setter<float> setValue) {
    return GenericTween<float>(std::move(startValue), endValue, LerpUnclamped, std::move(setValue));
}

Anim FloatTween(Reader<float> startValue, Reader<float> endValue, Setter<float> setValue) {
    return GenericTween<float>(std::move(startValue), std::move(endValue), LerpUnclamped,
                               std::move(setValue));
}

// Blends linearly, whereas LocalRotation passes SlerpUnclamped. A linear blend does not turn at a
// constant speed.
Anim QuaternionTween(Reader<Quat> startValue, Quat endValue, Setter<Quat> setValue) {
    return GenericTween<Quat>(std::move(startValue), endValue, LerpUnclamped, std::move(setValue));
}

Anim ColorTween(Reader<lumbrel::Color> startValue, lumbrel::Color endValue, Setter<lumbrel::Color> setValue) {
    return GenericTween<lumbrel::Color>(std::move(startValue), endValue, LerpUnclamped, std::move(setValue));
}

// Differs from FloatTween only in using LerpAngle, for values that wrap round a circle.
Anim AngleTween(Reader<float> startValue, float endValue, Setter<float> setValue) {
    return GenericTween<float>(std::move(startValue), endValue, LerpAngle, std::move(setValue));
}

Anim AngleTween(Reader<float> startValue, Reader<float> endValue, Setter<float> setValue) {
    return GenericTween<float>(std::move(startValue), std::move(endValue), LerpAngle, std::move(setValue));
}

// Only x is read as the start, but all three axes are written: a scale of (1, 2, 3) starts from 1
// and becomes uniform at the first write.
Anim LocalScale(const Target& target, float endValue) {
    const auto get = [](const SceneObject& t) { return t.localScale().x; };
    return PropertyTween<float>(target.object, endValue, get, TransformExtensions::SetLocalScale);
}

Anim LocalScale(const Target& target, Vec3 endValue) {
    return PropertyTween<Vec3>(target.object, endValue, &SceneObject::localScale,
                               &SceneObject::setLocalScale);
}

// Writes the whole vector each time, so it overrides a LocalX or LocalY running on the same
// object.
Anim LocalPosition(const Target& target, Vec3 endValue) {
    return PropertyTween<Vec3>(target.object, endValue, &SceneObject::localPosition,
                               &SceneObject::setLocalPosition);
}

Anim WorldPosition(const Target& target, Vec3 endValue) {
    return PropertyTween<Vec3>(target.object, endValue, &SceneObject::position, &SceneObject::setPosition);
}

// The setter reads y and z afresh at each write and changes only x, so this can run beside LocalY
// on one object.
Anim LocalX(const Target& target, float endValue) {
    const auto get = [](const SceneObject& t) { return t.localPosition().x; };
    return PropertyTween<float>(target.object, endValue, get, TransformExtensions::SetLocalX);
}

Anim LocalY(const Target& target, float endValue) {
    const auto get = [](const SceneObject& t) { return t.localPosition().y; };
    return PropertyTween<float>(target.object, endValue, get, TransformExtensions::SetLocalY);
}

Anim WorldY(const Target& target, float endValue) {
    const auto get = [](const SceneObject& t) { return t.position().y; };
    return PropertyTween<float>(target.object, endValue, get, TransformExtensions::SetWorldY);
}

Anim LocalRotation(const Target& target, Quat endValue) {
    return PropertyTween<Quat>(target.object, endValue, &SceneObject::localRotation,
                               &SceneObject::setLocalRotation, SlerpUnclamped);
}

// The angle gives an end pose measured from no rotation, not a turn added to the current one. A
// full turn more ends in the same pose.
Anim LocalRotation(const Target& target, Vec3 axis, float angle) {
    return LocalRotation(target, AngleAxis(angle, axis));
}

// The handle is captured by value and tested when the call runs, so an object destroyed before
// then is skipped.
Anim SetActive(const Target& target, bool isActive) {
    return Call([object = target.object, isActive] {
        if (object) object->setActive(isActive);
    });
}

Anim ShakeLocalPosition(const Target& target, Vec3 impulse, float backPower, float damping) {
    // Once the object is gone the spring swings on here, so that it still comes to rest.
    const auto lastPosition = std::make_shared<Vec3>(0);
    // The position is stored before the object is tested. Otherwise, after destruction, the getter
    // would return the same old value at every step and the spring could not settle.
    const auto set = [object = target.object, lastPosition](Vec3 position) {
        *lastPosition = position;
        if (object) object->setLocalPosition(position);
    };
    // While the object lives its real position is read, so moves made by others feed into the
    // shake.
    const auto get = [object = target.object, lastPosition] {
        return object ? object->localPosition() : *lastPosition;
    };
    return std::make_shared<ShakeVector3Tween>(set, get, impulse, backPower, damping);
}

Anim Alpha(SpriteRenderer& sprite, float endValue) {
    return ColorAlpha(sprite, endValue);
}

Anim Alpha(CanvasGroup& group, float endValue) {
    // A setter is needed because std::invoke on a data member can only read it, not assign to it.
    const auto set = [](CanvasGroup& g, float alpha) { g.alpha = alpha; };
    return PropertyTween<float, CanvasGroup>(group, endValue, &CanvasGroup::alpha, set);
}

Anim Alpha(Graphic& graphic, float endValue) {
    return ColorAlpha(graphic, endValue);
}

Anim Alpha(Graphic& graphic, Reader<float> endValue) {
    return ColorAlpha(graphic, std::move(endValue));
}

// Alpha is part of the colour written, so this and an Alpha tween on the same graphic overwrite
// each other.
Anim Color(Graphic& graphic, lumbrel::Color endValue) {
    const auto set = [](Graphic& g, lumbrel::Color color) { g.color = color; };
    return PropertyTween<lumbrel::Color, Graphic>(graphic, endValue, &Graphic::color, set);
}

}  // namespace lumbrel::inline QuilDev::Anims
