/*
 * Scrolls content by an offset that is worked out from the two rectangles whenever it is needed,
 * not stored. Drag, wheel, the normalized setter and Coast all move the content through setOffset.
 * A drag adds the finger's travel to the offset at its start; on release its speed passes to
 * velocity_, which Coast wears down each frame while it springs any overshoot back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/os/frame_clock.h"
#include "engine/ui/layout.h"

namespace lumbrel {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 2.5f;
constexpr float kFrictionPastEnd = 28;
constexpr float kSpringBack = 12;

constexpr float kRestSpeed = 4;        // units a second
constexpr float kRestDistance = 0.1f;  // units
constexpr float kWheelStep = 110;      // units a notch

}  // namespace

ScrollView::ScrollView(RectTransform& content) : content_(content), drag_(object()) {}

float ScrollView::verticalNormalizedPosition() const {
    // The offset grows downwards through the content, the normalized position upwards: offset 150
    // of 600 is 0.75.
    return 1 - InverseLerp(0, range(), offset());
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    // The content may not have been laid out yet.
    if (Layout* const layout = content_.ui.layout; layout && layout->enabled()) layout->Rebuild();
    // Leftover speed would carry the content on from the place set here.
    velocity_ = 0;
    setOffset(Lerp(range(), 0, position));
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    // Stops the coasting before any drag has begun. An overshoot still springs back, as Coast
    // handles that without speed too.
    velocity_ = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (drag_.Begin(event)) dragStartOffset_ = offset();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!drag_.Move(event)) return;
    const float wanted = dragStartOffset_ + drag_.travel().y;
    const float pull = Overshoot(wanted);
    // Taking the pull off leaves the nearest end. At a height of 500, a pull of 100 shows as about
    // 50 past it.
    setOffset(wanted - pull + RubberBand(pull, rectTransform().height()));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (drag_.End(event)) velocity_ = drag_.velocity().y;
}

void ScrollView::OnWheel(float notches) {
    if (drag_.isActive()) return;
    velocity_ = 0;
    // Unlike a drag, the wheel stops dead at either end.
    setOffset(std::clamp(offset() - notches * kWheelStep, 0.0f, range()));
}

void ScrollView::Update() {
    if (drag_.isActive()) {
        drag_.MeasureVelocity(FrameClock::deltaTime());
    } else {
        Coast(FrameClock::deltaTime());
    }
}

void ScrollView::OnDisable() {
    drag_.Abandon();
    velocity_ = 0;
}

float ScrollView::offset() const {
    // The height of the content's top edge above the view's own: a top edge at 130 over one at 100
    // is an offset of 30.
    return content_.localPosition().y + content_.rect().max.y - rectTransform().rect().max.y;
}

void ScrollView::setOffset(float wanted) {
    // Moves by the difference, so the anchored position need not itself equal the offset.
    content_.setAnchoredPosition(content_.anchoredPosition() + Vec2(0, wanted - offset()));
}

float ScrollView::range() const {
    return std::max(0.0f, content_.height() - rectTransform().height());
}

float ScrollView::Overshoot(float at) const {
    return at - std::clamp(at, 0.0f, range());
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot(offset());
    if (velocity_ == 0 && overshoot == 0) return;

    velocity_ *= std::exp(-(overshoot == 0 ? kFriction : kFrictionPastEnd) * seconds);
    // Decay never quite reaches zero, and without this cut the early return above would hardly be
    // met.
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    // A tiny overshoot is taken off whole, because a share of it would always leave a rest.
    const float springShare = std::abs(overshoot) < kRestDistance ? 1 : 1 - std::exp(-kSpringBack * seconds);
    setOffset(offset() + velocity_ * seconds - overshoot * springShare);
}

}  // namespace lumbrel
