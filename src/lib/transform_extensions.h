// Changing one part of an object's pose or rectangle, and finding a rectangle in other spaces.
#pragma once

#include "engine/scene/rect_transform.h"

namespace lumbrel::inline QuilDev {

namespace TransformExtensions {

void SetLocalX(SceneObject& t, float x);
void SetLocalY(SceneObject& t, float y);
void SetWorldY(SceneObject& t, float y);
void SetLocalScale(SceneObject& t, float s);
void SetLocalZRotation(SceneObject& t, float angle);
// No scale, offset or turn against the parent.
void Reset(SceneObject& t);

void SetAnchoredX(RectTransform& rt, float x);
void SetAnchoredY(RectTransform& rt, float y);

// These keep the anchors.
void SetSize(RectTransform& rt, Vec2 size);
void SetSize(RectTransform& rt, float width, float height);
void SetWidth(RectTransform& rt, float width);
void SetHeight(RectTransform& rt, float height);

// Measured from the parent rectangle's lower left corner, without the element's own scale or turn.
Rect GetRectInParentSpace(const RectTransform& rt);
// The box around the four corners.
Rect GetRectInWorldSpace(const RectTransform& rt);
Rect GetRectInAnotherSpace(const RectTransform& rt, const SceneObject& t);

}  // namespace TransformExtensions

namespace RectExtensions {
// The smallest rectangle that holds both.
inline Rect Merged(const Rect& rectA, const Rect& rectB) {
    return {glm::min(rectA.min, rectB.min), glm::max(rectA.max, rectB.max)};
}
}  // namespace RectExtensions

}  // namespace lumbrel::inline QuilDev
