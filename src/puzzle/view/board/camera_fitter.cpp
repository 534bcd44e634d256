/*
 * Sets the orthographic size every frame and, when the screen's size changes, measures again where
 * the view's corners meet the board's plane.
 */
#include "puzzle/view/board/camera_fitter.h"

#include "engine/os/screen.h"
#include "engine/render/camera.h"

namespace lumbrel {

CameraFitter::CameraFitter(Camera& camera, Settings settings) : camera_(camera), settings_(settings) {
    Fit();
}

void CameraFitter::Fit() {
    const bool isPortrait = Screen::width() <= Screen::height();
    // The size is half the view's height, so half the wanted width is divided by the aspect: at
    // 0.5, 4.29 / 0.5 = 8.58.
    camera_.orthographicSize =
        isPortrait ? settings_.minSceneWidth / 2 / Screen::aspect() : settings_.landscapeCameraSize;
}

void WorldSpaceBounds::Init() {
    const auto under = [this](Vec2 corner) {
        return Plane{-kForward}.Meet(mainCamera_.ViewportPointToRay(corner));
    };
    min = under({0, 0});
    max = under({1, 1});
    lastScreenSize_ = Screen::size();
}

void WorldSpaceBounds::Update() {
    if (Screen::size() != lastScreenSize_) Init();
}

}  // namespace lumbrel
