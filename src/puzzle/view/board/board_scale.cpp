#include "puzzle/view/board/board_scale.h"

#include "engine/os/frame_clock.h"
#include "engine/os/screen.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/board/board_viewport_rect.h"

namespace lumbrel {
namespace {

constexpr float kPresentationDelay = 1;
// How fast the scale follows, per second.
constexpr float kFitRate = 4, kPresentationRate = 3;
// A presented board that would have to be smaller than this is hidden instead, and waits at that scale.
constexpr float kSmallestPresented = 0.1f, kHiddenScale = 0.75f;
// Keeps a board in a window too small for it measurable, so that it can grow again.
constexpr float kSmallestScale = 0.01f;

}  // namespace

void BoardScale::setScale(float scale) {
    if (scale != 0) object().setLocalScale(Vec3(scale));
}

float BoardScale::GetBestFitScale() const {
    return FitScale(presentationMode ? boardViewportRect_.tilesRect() : boardViewportRect_.rect(),
                    FollowingFrame(markers_.gameplayFrameRect, markers_.gameplayPosition_Y));
}

void BoardScale::SetPresentationMode() {
    presentationModeDelay_ = kPresentationDelay;
    presentationMode = true;
}

void BoardScale::Update() {
    if (!autoFitter) return;
    const float dt = FrameClock::deltaTime();
    presentationModeDelay_ = std::max(presentationModeDelay_ - dt, 0.0f);

    float fit = GetBestFitScale();
    const bool isHidden = presentationMode && fit < kSmallestPresented;
    board_.setIsVisibile(!isHidden);
    if (isHidden) fit = kHiddenScale;

    // The shop leaves little room, and the towers are what the player has come to see.
    if (markers_.currentPosition.anchorMin() == markers_.skinsShopPosition_Y.anchorMin()) {
        const Rect shopFrame = FollowingFrame(markers_.skinsShopFrameRect, markers_.skinsShopPosition_Y);
        fit = std::min(fit, FitScale(boardViewportRect_.rect(), shopFrame));
    }

    const bool onlyShrinks = presentationMode && presentationModeDelay_ == 0;
    if (onlyShrinks) fit = std::min(scale(), fit);
    setScale(std::max(Lerp(scale(), fit, dt * (onlyShrinks ? kPresentationRate : kFitRate)), kSmallestScale));
}

Rect BoardScale::FollowingFrame(const RectTransform& frame, const RectTransform& home) const {
    const Rect pixels = frame.worldRect().Moved(markers_.currentPosition.position() - home.position());
    const Vec2 screen = Screen::size();
    return {pixels.min / screen, pixels.max / screen};
}

// Grows or shrinks the content by its tightest margin on both sides. For content that is off centre this is
// only a step towards the fit; taken every frame, it arrives.
float BoardScale::FitScale(const Rect& content, const Rect& frame) const {
    const Vec2 margin = glm::min(content.min - frame.min, frame.max - content.max);
    const int axis = margin.x < margin.y ? 0 : 1;
    const float size = content.size()[axis];
    return size > 0 ? Clamp01((size + 2 * margin[axis]) / size * scale()) : scale();
}

}  // namespace lumbrel
