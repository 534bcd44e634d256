/*
 * Changes single parts of a pose or rectangle by reading the whole value, replacing one part and
 * writing it back, so that the rest is kept. The rectangle queries at the end change nothing and
 * express an element's area in the space of its parent, the world or another object.
 */
#include "lib/transform_extensions.h"

#include "lib/vector_extensions.h"

namespace lumbrel::inline QuilDev::TransformExtensions {

using namespace VectorExtensions;

void SetLocalX(SceneObject& t, float x) {
    t.setLocalPosition(SetX(t.localPosition(), x));
}

void SetLocalY(SceneObject& t, float y) {
    t.setLocalPosition(SetY(t.localPosition(), y));
}

void SetWorldY(SceneObject& t, float y) {
    t.setPosition(SetY(t.position(), y));
}

void SetLocalScale(SceneObject& t, float s) {
    t.setLocalScale(Vec3(s));
}

// Replaces the whole local rotation, so any tilt about x or y is lost.
void SetLocalZRotation(SceneObject& t, float angle) {
    t.setLocalRotation(AngleAxis(angle, kForward));
}

void Reset(SceneObject& t) {
    t.setLocalScale(Vec3(1));
    t.setLocalPosition(Vec3(0));
    t.setLocalRotation(kNoRotation);
}

void SetAnchoredX(RectTransform& rt, float x) {
    rt.setAnchoredPosition(SetX(rt.anchoredPosition(), x));
}

void SetAnchoredY(RectTransform& rt, float y) {
    rt.setAnchoredPosition(SetY(rt.anchoredPosition(), y));
}

void SetSize(RectTransform& rt, Vec2 size) {
    rt.setSize(size);
}

void SetSize(RectTransform& rt, float width, float height) {
    rt.setSize({width, height});
}

void SetWidth(RectTransform& rt, float width) {
    rt.setSize({width, rt.height()});
}

void SetHeight(RectTransform& rt, float height) {
    rt.setSize({rt.width(), height});
}

Rect GetRectInParentSpace(const RectTransform& rt) {
    // Finds the pivot in the parent. With offsetMin (10, 20), pivot (0.5, 0.5) and size (100, 50)
    // it is (60, 45); an anchorMin of (0.5, 0.5) in a 200 by 100 parent then makes it (160, 95).
    Vec2 offset = rt.offsetMin() + rt.pivot() * rt.size();
    if (const RectTransform* parent = rt.parentRect()) offset += rt.anchorMin() * parent->size();
    return rt.rect().Moved(offset);
}

Rect GetRectInWorldSpace(const RectTransform& rt) {
    return rt.worldRect();
}

// Each corner goes through world space on its own, because a turn between the two spaces can make
// any of them an extreme.
Rect GetRectInAnotherSpace(const RectTransform& rt, const SceneObject& t) {
    const auto corner = [&](Vec2 place) {
        return Xy(t.InverseTransformPoint(rt.TransformPoint(Vec3(rt.rect().PointAt(place), 0))));
    };
    // The box starts at a real corner, as starting from zero would wrongly take in the origin.
    const Vec2 first = corner(Anchor::BottomLeft);
    return Rect{first, first}
        .Including(corner(Anchor::TopLeft))
        .Including(corner(Anchor::TopRight))
        .Including(corner(Anchor::BottomRight));
}

}  // namespace lumbrel::inline QuilDev::TransformExtensions
