// The stretch of the levels bar between two dots: one segment for each sub-level, filling as it is solved.
#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "lib/scene_objects_pool.h"
#include "ui/levels_bar/bar_element.h"

namespace lumbrel {

// Its pivot, and its fill's, is on the left edge.
class SubBarSegment final : public BarElement {
public:
    explicit SubBarSegment(RectTransform& progressImage) : progressImage_(progressImage) {}

    // 0..1.
    float progress() const { return progress_; }
    void setProgress(float progress);

    float width() const { return rectTransform().width(); }
    void setWidth(float width);

    float xMin() const { return x(); }

private:
    RectTransform& progressImage_;
    float progress_ = 0;
};

// Its pivot is on the left edge.
class SubBar final : public BarElement {
public:
    static constexpr float SpaceBetweenSegments = 10;
    static constexpr float Margin = 4;

    // The container is a child, for the segments alone.
    SubBar(Template<SubBarSegment> segmentTemplate, SceneObject& container, CanvasGroup& canvasGroup)
        : segmentTemplate_(std::move(segmentTemplate)), container_(container), canvasGroup_(canvasGroup) {}

    void Init();

    float width() const { return rectTransform().width(); }
    void setWidth(float width);
    float alpha() const { return canvasGroup_.alpha; }
    void setAlpha(float alpha) { canvasGroup_.alpha = alpha; }

    int totalSegments() const { return segments_->activeCount(); }
    void setTotalSegments(int count);
    const SubBarSegment& segment(int index) const { return (*segments_)[index]; }
    void UpdateSegmentsPositions();

    // With `tween`, the fill eases towards the progress; call it once a frame.
    void SetProgress(int currentSegment, float segmentProgress, bool tween);

    // Where the fill is heading, and where it ends now.
    float targetProgressPosition() const { return PositionIn(currentSegment_, targetSegmentProgress_); }
    float currentProgressPosition() const { return PositionIn(currentSegment_, currentSegmentProgress_); }
    float GetSubLevelX(int subLevel) const { return PositionIn(subLevel, 0); }

private:
    float PositionIn(int index, float progress) const;

    const Template<SubBarSegment> segmentTemplate_;
    SceneObject& container_;
    CanvasGroup& canvasGroup_;
    std::optional<SceneObjectsPool<SubBarSegment>> segments_;
    float currentSegmentProgress_ = 0;
    float targetSegmentProgress_ = 0;
    int currentSegment_ = 0;
};

}  // namespace lumbrel
