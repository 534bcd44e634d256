/*
 * Projects the top face of towers[1] through the main camera onto MainCanvas on each update and
 * moves its object there, scaled with the board. Without a canvas, or with fewer than two towers,
 * the object keeps its last pose.
 */
#include "flow/diagnostics/screenshot_hand_position.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_utils.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/towers/tower_view.h"

namespace lumbrel {

void ScreenshotHandPosition::Update() {
    SceneObject* const canvas = Scene::Find("MainCanvas");
    const auto& towers = BoardView::instance->towers;
    if (!canvas || towers.size() < 2) return;

    const Vec3 top = towers[1]->topFaceWorldPosition();
    object().setLocalPosition(
        {CanvasUtils::WorldToCanvasPosition(*canvas->asRect(), *Camera::main(), top), 0});
    object().setLocalScale(Vec3(BoardScale::instance->scale()));
}

}  // namespace lumbrel
