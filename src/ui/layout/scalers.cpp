/*
 * Three scalers, each of which works out a scale from the screen or the parent and writes it to a
 * local scale. Two of them poll in Update, while MinRectHeight answers changes of its rectangle.
 */
#include "ui/layout/scalers.h"

#include "core/screen_orientation_controller.h"

namespace lumbrel {

void AspectRationScaler::Update() {
    if (std::exchange(lastScreenSize_, Screen::size()) != Screen::size()) Scale();
}

void AspectRationScaler::Scale() {
    const float aspect = aspectRect_.height() / aspectRect_.width();
    const float tallness = InverseLerp(settings_.minAspect, settings_.maxAspect, aspect);
    const float scale = ScreenOrientationController::isPortrait()
                            ? Lerp(settings_.minScale, settings_.maxScale, tallness)
                            : 1;
    scaleTarget_.setLocalScale(Vec3(scale));
    if (settings_.scaleWidth) {
        scaleTarget_.setSize({scaleTarget_.parentRect()->width() / scale, scaleTarget_.height()});
    }
}

// Stretched, so that it hears of every change of its parent's size.
MinRectHeight::MinRectHeight(float minHeight) : minHeight_(minHeight) {
    rectTransform().Fill();
}

void MinRectHeight::Fit() {
    const Vec2 room = rectTransform().parentRect()->size();
    // The setters below change this same rectangle, which can call Fit again through
    // OnRectChanged. A room without height would lead to a division by 0.
    if (isRecursion_ || room.y <= 0) return;

    isRecursion_ = true;
    const float scale = std::min(1.0f, room.y / minHeight_);
    object().setLocalScale(Vec3(scale));
    // For a room of 1000 by 400 and a minimum of 800, the scale is 0.5 and the size 2000 by 800.
    rectTransform().setSize(room / scale);
    isRecursion_ = false;
}

void LandscapeScale::Update() {
    const Vec3 scale(ScreenOrientationController::isPortrait() ? 1 : scale_);
    if (object().localScale() != scale) object().setLocalScale(scale);
}

}  // namespace lumbrel
