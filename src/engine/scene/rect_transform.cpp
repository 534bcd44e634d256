/*
 * Derives a rectangle's size and local position from its anchors, pivot, anchored position and
 * size delta. Changes to these end in Resolve, which places the rectangle in its parent's, lets
 * the children follow and reports a new size to the components. setLocalPosition works backwards,
 * from a position to the anchored position.
 */
#include "engine/scene/rect_transform.h"

namespace lumbrel {

RectTransform& RectTransform::Pin(Vec2 place, Vec2 offset) {
    anchorMin_ = anchorMax_ = pivot_ = place;
    anchoredPosition_ = offset;
    // With both anchors in one place the space between them is zero, so the delta is the whole
    // size.
    sizeDelta_ = size_;
    Resolve();
    return *this;
}

RectTransform& RectTransform::Size(float width, float height) {
    setSize({width, height});
    return *this;
}

RectTransform& RectTransform::Fill(Margins margins) {
    return Span({0, 0}, {1, 1}, margins);
}

RectTransform& RectTransform::Span(Vec2 min, Vec2 max, Margins margins) {
    anchorMin_ = min;
    anchorMax_ = max;
    setOffsets({margins.left, margins.bottom}, {-margins.right, -margins.top});
    return *this;
}

RectTransform& RectTransform::Pivot(Vec2 pivot) {
    // Keeps offsetMin. With a delta of 100 and a position of 0, going from pivot 0.5 to 0 moves
    // the position to -50, and the lower left offset is -50 before and after.
    anchoredPosition_ += (pivot - pivot_) * sizeDelta_;
    setPivot(pivot);
    return *this;
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Resolve();
}

void RectTransform::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    Resolve();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Resolve();
}

void RectTransform::setSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    Resolve();
}

void RectTransform::setSize(Vec2 size) {
    setSizeDelta(size - anchorRect().size());
}

// Fill with margins of 10 passes min 10 and max -10: the delta is -20, so in a parent 300 wide the
// width is 280.
void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Resolve();
}

void RectTransform::setLocalPosition(Vec3 position) {
    // The inverse of the sum in Resolve, so a later layout arrives at this position again.
    anchoredPosition_ = Vec2(position) - anchorRect().PointAt(pivot_);
    SceneObject::setLocalPosition(position);
}

Rect RectTransform::ToWorld(const Rect& local) const {
    const auto corner = [&](Vec2 place) { return Vec2(TransformPoint({local.PointAt(place), 0})); };
    const Vec2 first = corner(Anchor::BottomLeft);
    return Rect{first, first}
        .Including(corner(Anchor::TopLeft))
        .Including(corner(Anchor::TopRight))
        .Including(corner(Anchor::BottomRight));
}

Rect RectTransform::anchorRect() const {
    const Rect outer = parentRect() ? parentRect()->rect() : Rect();
    return {outer.PointAt(anchorMin_), outer.PointAt(anchorMax_)};
}

void RectTransform::Resolve() {
    const Rect anchors = anchorRect();
    const Vec2 oldSize = std::exchange(size_, anchors.size() + sizeDelta_);
    SceneObject::setLocalPosition({anchors.PointAt(pivot_) + anchoredPosition_, localPosition().z});
    // rect() is in the object's own space, so a mere move ends here; the children's anchors depend
    // on nothing else.
    if (std::exchange(resolvedRect_, rect()) == rect()) return;

    // By index: a callback may add children or components.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->FollowParent();
    // A new pivot alone shifts the children but keeps the size, so it causes no OnRectChanged.
    if (size_ == oldSize) return;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->isAwake_ && !isDestroyed()) components_[i]->OnRectChanged();
    }
}

}  // namespace lumbrel
