/*
 * Carries the orientation from the device to the screen, and from there to the canvas and to
 * single rectangles. The canvas reacts to an event, while the other two components compare on each
 * frame and act only on a difference.
 */
#include "ui/layout/orientation_layout.h"

#include "core/screen_orientation_controller.h"
#include "engine/os/device.h"
#include "engine/ui/canvas.h"

namespace lumbrel {

void ScreenRotator::Update() {
    const ScreenOrientation held = Device::orientation;
    if (held != ScreenOrientation::Unknown && held != Screen::orientation()) Screen::setOrientation(held);
}

void CanvasOrientation::Awake() {
    Listen(ScreenOrientationController::onOrintationChanged, [this](ScreenOrientation) { Match(); });
    // Catches a turn between the constructor's match and the subscription.
    Match();
}

void CanvasOrientation::Match() {
    canvas_.setMatchWidthOrHeight(IsPortrait(Screen::orientation()) ? 0 : 1);
}

LandscapeTransform::TransformParams LandscapeTransform::TransformParams::Of(const RectTransform& rect) {
    return {rect.anchorMin(), rect.anchorMax(), rect.anchoredPosition(), rect.sizeDelta()};
}

void LandscapeTransform::TransformParams::ApplyTo(RectTransform& rect) const {
    rect.setAnchors(anchorMin, anchorMax);
    rect.setAnchoredPosition(anchoredPosition);
    rect.setSizeDelta(sizeDelta);
}

void LandscapeTransform::Update() {
    if (isPortrait_ == ScreenOrientationController::isPortrait()) return;
    isPortrait_ = !isPortrait_;
    // isPortrait_ starts as true, so the first change is to landscape and the rectangle still has
    // its portrait values. They are saved once, before being overwritten; the landscape ones are
    // read afresh at each turn.
    if (!portraitTransform_) portraitTransform_ = TransformParams::Of(rectTransform());
    (isPortrait_ ? *portraitTransform_ : TransformParams::Of(landscapeTransform_)).ApplyTo(rectTransform());
}

}  // namespace lumbrel
