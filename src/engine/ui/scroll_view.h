// A vertical window on taller content, moved by drag, inertia and the mouse wheel.
// Its object needs a raycast target to be dragged by, and a Mask to clip the content.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_drag.h"

namespace lumbrel {

class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    // `content` is a child that hangs from the top edge.
    explicit ScrollView(RectTransform& content);

    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float position);

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void Update() override;
    void OnDisable() override;

    // How far the content is scrolled up: 0..range() at rest.
    float offset() const;
    void setOffset(float offset);
    float range() const;
    float Overshoot(float offset) const;
    void Coast(float seconds);

    RectTransform& content_;
    ScrollDrag drag_;
    float dragStartOffset_ = 0;
    float velocity_ = 0;  // units a second
};

}  // namespace lumbrel
