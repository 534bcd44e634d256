/*
 * Keeps a scroll position counted in pages and turns it into anchors. While a finger drags, the
 * handlers set the position straight from its travel; otherwise Update closes in on the target
 * page until ComeToRest makes that the current one. PlacePages then applies the position every
 * frame.
 */
#include "engine/ui/scroll_snap.h"

#include "engine/os/frame_clock.h"

namespace lumbrel {
namespace {

// A swipe turns the page if it would get this far, in pages, by coasting for the time below.
constexpr float kTurnDistance = 0.18f;
constexpr float kCoastSeconds = 0.15f;

constexpr float kSnapRate = 13;          // of exponential decay, a second
constexpr float kRestDistance = 0.001f;  // pages
constexpr float kMaxPull = 0.5f;         // pages past either end

}  // namespace

ScrollSnap::ScrollSnap(RectTransform& content) : content_(content), drag_(object()) {
    content_.Fill();
    PlacePages();
}

int ScrollSnap::pageCount() const {
    return static_cast<int>(content_.children().size());
}

void ScrollSnap::GoToPage(int page) {
    // With no pages the upper bound is -1, and the outer max still gives 0.
    targetPage_ = std::max(0, std::min(page, pageCount() - 1));
}

void ScrollSnap::OnBeginDrag(const PointerEvent& event) {
    // Starts from where the pages are now, so a drag that catches them in mid-slide causes no
    // jump.
    if (drag_.Begin(event)) dragStartPosition_ = position_;
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
    const float width = rectTransform().width();
    if (!drag_.Move(event) || width <= 0) return;
    const float wanted = dragStartPosition_ - drag_.travel().x / width;
    const float within = std::max(0.0f, std::min(wanted, pageCount() - 1.0f));
    // With three pages, a wanted 2.4 is 2 plus a pull of 0.4, shown as about 2.15.
    position_ = within + RubberBand(wanted - within, kMaxPull);
}

void ScrollSnap::OnEndDrag(const PointerEvent& event) {
    if (!drag_.End(event)) return;
    // At a width of 1000, 100 to the left at 800 a second reaches 100 + 120 = 220, over the 180
    // needed. The turn counts from the target, so a second swipe during a slide goes one page
    // further.
    const float reach = -(drag_.travel().x + drag_.velocity().x * kCoastSeconds);
    if (std::abs(reach) > kTurnDistance * rectTransform().width())
        GoToPage(targetPage_ + (reach > 0 ? 1 : -1));
}

void ScrollSnap::OnWheel(float notches) {
    // Counts from the page last rested on, so more notches the same way during a slide still lead
    // to the same neighbour.
    if (notches != 0 && !isDragging()) GoToPage(currentPage_ + (notches < 0 ? 1 : -1));
}

void ScrollSnap::OnDisable() {
    drag_.Abandon();
    ComeToRest();
}

void ScrollSnap::Update() {
    const float seconds = FrameClock::deltaTime();
    if (isDragging()) {
        drag_.MeasureVelocity(seconds);
    } else {
        position_ = Lerp(position_, targetPage_, 1 - std::exp(-kSnapRate * seconds));
        // The decay alone only approaches the target; this ends the slide.
        if (std::abs(position_ - targetPage_) < kRestDistance) ComeToRest();
    }
    PlacePages();
}

void ScrollSnap::ComeToRest() {
    currentPage_ = targetPage_;
    position_ = targetPage_;
}

// By anchors, so that the pages follow a change of size at once.
void ScrollSnap::PlacePages() {
    // At position 1.5 the content spans -1.5 to -0.5, which puts page 1 at -0.5 to 0.5.
    content_.Span({-position_, 0}, {1 - position_, 1});
    for (int i = 0; i < pageCount(); ++i) {
        if (RectTransform* const page = content_.children()[i]->asRect()) page->Span({i, 0}, {i + 1, 1});
    }
}

}  // namespace lumbrel
