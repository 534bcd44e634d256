// For interface elements that follow something in the 3D scene.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace lumbrel::CanvasUtils {

// Where a camera shows a world point, in the space of a rectangle on a canvas. Overlays and backdrops both
// lie in screen pixels, so the kind of canvas makes no difference.
inline Vec2 WorldToCanvasPosition(const RectTransform& canvasRect, const Camera& camera, Vec3 position) {
    return canvasRect.InverseTransformPoint({Vec2(camera.WorldToScreenPoint(position)), 0});
}

}  // namespace lumbrel::CanvasUtils
