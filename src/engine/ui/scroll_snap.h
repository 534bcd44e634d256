// Pages side by side that a swipe moves between; it always comes to rest on a whole page.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/scroll_drag.h"

namespace lumbrel {

class ScrollSnap final : public Component, public DragHandler, public WheelHandler {
public:
    // The children of `content` are the pages. Each is given this object's size.
    explicit ScrollSnap(RectTransform& content);

    int pageCount() const;
    // The page that it last rested on, and the one that it is heading for.
    int currentPage() const { return currentPage_; }
    int targetPage() const { return targetPage_; }
    bool isDragging() const { return drag_.isActive(); }

    void GoToPage(int page);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void OnEnable() override { PlacePages(); }
    void OnDisable() override;
    void Update() override;

    void ComeToRest();
    void PlacePages();

    RectTransform& content_;
    ScrollDrag drag_;
    int currentPage_ = 0;
    int targetPage_ = 0;
    // Both in pages.
    float position_ = 0;
    float dragStartPosition_ = 0;
};

}  // namespace lumbrel
