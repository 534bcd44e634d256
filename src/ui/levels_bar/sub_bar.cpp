#include "ui/levels_bar/sub_bar.h"

#include "engine/os/frame_clock.h"

namespace lumbrel {
namespace {

constexpr int kPooledSegments = 8;
constexpr float kFillRate = 10;  // a second
// From the middle of a mark to just outside it, be it the star.
constexpr float kMarkClearance = 28;

}  // namespace

void SubBarSegment::setProgress(float progress) {
    progress_ = progress;
    progressImage_.setSize({width() * progress, progressImage_.height()});
}

void SubBarSegment::setWidth(float width) {
    rectTransform().setSize({width, rectTransform().height()});
    setProgress(progress_);
}

void SubBar::Init() {
    segments_.emplace(kPooledSegments, segmentTemplate_, container_);
}

// The segments are laid out from the middle of one mark to the middle of the next. Marks are hollow, so the
// row is squeezed in between their rims.
void SubBar::setWidth(float width) {
    rectTransform().setSize({width, rectTransform().height()});
    const float squeeze = InverseLerp(0, width, width - 2 * kMarkClearance + Margin);
    container_.setLocalPosition(kRight * kMarkClearance);
    container_.setLocalScale({squeeze, 1, 1});
}

void SubBar::setTotalSegments(int count) {
    segments_->setActiveCount(count);
    UpdateSegmentsPositions();
}

void SubBar::UpdateSegmentsPositions() {
    const int count = totalSegments();
    for (int i = 0; i < count; ++i) {
        const float each = std::max(0.0f, (width() - (count - 1) * SpaceBetweenSegments) / count);
        (*segments_)[i].setX(i * (each + SpaceBetweenSegments));
        (*segments_)[i].setWidth(i == count - 1 ? each - Margin : each);
    }
}

void SubBar::SetProgress(int currentSegment, float segmentProgress, bool tween) {
    const bool isSameSegment = std::exchange(currentSegment_, currentSegment) == currentSegment;
    targetSegmentProgress_ = segmentProgress;
    currentSegmentProgress_ = tween && isSameSegment ? Lerp(currentSegmentProgress_, segmentProgress,
                                                            FrameClock::deltaTime() * kFillRate)
                                                     : segmentProgress;
    for (int i = 0; i < totalSegments(); ++i) {
        (*segments_)[i].setProgress(i < currentSegment    ? 1
                                    : i == currentSegment ? currentSegmentProgress_
                                                          : 0);
    }
}

// A hidden bar is not rebuilt, so it may be asked about a segment that it does not have.
float SubBar::PositionIn(int index, float progress) const {
    if (index >= totalSegments()) return width();
    return segment(index).xMin() + segment(index).width() * progress;
}

}  // namespace lumbrel
