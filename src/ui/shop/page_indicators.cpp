/*
 * Eases the arrows and dots each frame towards the look that the target page calls for; they only
 * read the ScrollSnap.
 */
#include "ui/shop/page_indicators.h"

#include "engine/os/frame_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_snap.h"

namespace lumbrel {
namespace {

// Shares of the remaining way, a second.
constexpr float kEaseRate = 10;
constexpr float kArrowFadeOutRate = 20;

constexpr float kOtherDotAlpha = 0.45f;
constexpr float kOtherDotScale = 0.8f;

}  // namespace

bool SkinsPageArrow::isVisible() const {
    const int page = pages_.targetPage();
    if (pages_.currentPage() != page || pages_.isDragging()) return false;
    // Of two pages, the previous arrow is hidden on page 0 and the next arrow on page 1.
    return page != (isPrevious_ ? 0 : pages_.pageCount() - 1);
}

void SkinsPageArrow::Start() {
    // Starts at its goal, without a fade.
    image_.setAlpha(isVisible() ? 1 : 0);
}

void SkinsPageArrow::Update() {
    const float rate = isVisible() ? kEaseRate : kArrowFadeOutRate;
    image_.setAlpha(Lerp(image_.alpha(), isVisible() ? 1.0f : 0.0f, FrameClock::deltaTime() * rate));
}

void SkinsPageDot::Update() {
    const bool isCurrent = page_ == pages_.targetPage();
    // At 60 frames a second this is a sixth of the remaining way.
    const float step = FrameClock::deltaTime() * kEaseRate;
    image_.setAlpha(Lerp(image_.alpha(), isCurrent ? 1 : kOtherDotAlpha, step));
    object().setLocalScale(Vec3(Lerp(object().localScale().x, isCurrent ? 1 : kOtherDotScale, step)));
}

}  // namespace lumbrel
