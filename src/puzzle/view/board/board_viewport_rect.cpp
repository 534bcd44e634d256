/*
 * Projects the border's outline and the towers' tops through the main camera and grows a rectangle
 * round the results, afresh on every call.
 */
#include "puzzle/view/board/board_viewport_rect.h"

#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "puzzle/view/board/border.h"
#include "puzzle/view/towers/tower_view.h"

namespace lumbrel {

Rect BoardViewportRect::rect() const {
    Rect bounds = tilesRect();
    for (const SceneObject* tower : towersContainer_.children()) {
        bounds = bounds.Including(
            mainCamera_.WorldToViewportPoint(tower->Get<TowerView>()->topFaceWorldPosition()));
    }
    return bounds;
}

Rect BoardViewportRect::tilesRect() const {
    const std::span<const Vec3> outline = border_.allPoints();
    if (outline.empty()) return {};

    const Mat4 toClip = mainCamera_.worldToClip() * border_.object().localToWorld();
    // Clip space runs from -1 to 1, so halving and adding 0.5 gives 0 to 1: a clip x of -0.5 lands
    // at 0.25. There is no divide by w, which suits an orthographic camera.
    const auto inViewport = [&toClip](Vec3 point) { return Vec2(toClip * Vec4(point, 1)) * 0.5f + 0.5f; };
    // Seeded with a real point, so that the result holds nothing but the outline.
    Rect bounds{inViewport(outline.front()), inViewport(outline.front())};
    for (const Vec3 point : outline) bounds = bounds.Including(inViewport(point));
    return bounds;
}

float BoardViewportRect::screenMinY() const {
    return tilesRect().min.y * static_cast<float>(Screen::height());
}

}  // namespace lumbrel
