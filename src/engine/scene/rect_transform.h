// An interface rectangle: a scene object whose place and size follow anchors in its parent's rectangle.
// Its own space has the pivot at the origin and y up. Every change takes effect at once, children included.
#pragma once

#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {

class CanvasGroup;
class Graphic;
class Layout;
class Mask;

// Places in a rectangle, as fractions of it: for anchors, pivots and alignments.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Margins {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }
};

class RectTransform final : public SceneObject {
public:
    // ---- Laying out, as a chain: `panel.AddRect("Close").Pin(Anchor::TopRight, {-24, -24}).Size(96, 96)`

    // Sets anchors and pivot to one place, and stands `offset` from it. The size stays.
    RectTransform& Pin(Vec2 place, Vec2 offset = {0, 0});
    RectTransform& Size(float width, float height);
    RectTransform& Size(float side) { return Size(side, side); }
    // Stretches over the parent.
    RectTransform& Fill(Margins margins = {});
    // Stretches over a part of the parent, given in fractions of it.
    RectTransform& Span(Vec2 min, Vec2 max, Margins margins = {});
    // Moves the pivot and leaves the rectangle where it is.
    RectTransform& Pivot(Vec2 pivot);

    // ---- The five values that define it. Setting one leaves the other four.

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    // The pivot's distance from its counterpart between the anchors.
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void setAnchoredPosition(Vec2 position);
    // How much larger the rectangle is than the space between its anchors.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta);

    // ---- Derived

    Rect rect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    // Keeps the anchors.
    void setSize(Vec2 size);

    // The lower left corner from `anchorMin`, and the upper right from `anchorMax`.
    Vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.0f - pivot_); }
    void setOffsets(Vec2 min, Vec2 max);

    // Null when the parent is no rectangle.
    RectTransform* parentRect() const { return parent() ? parent()->asRect() : nullptr; }

    // The box around a part of this object's space, in the world: on a canvas, in screen pixels.
    Rect ToWorld(const Rect& local) const;
    Rect worldRect() const { return ToWorld(rect()); }

    void setLocalPosition(Vec3 position) override;
    RectTransform* asRect() override { return this; }

    // A rectangle has at most one of each. They enter themselves, so that a canvas need not search every
    // frame.
    struct UIComponents {
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        Layout* layout = nullptr;
        Mask* mask = nullptr;
    } ui;

private:
    friend class SceneObject;

    using SceneObject::SceneObject;

    void FollowParent() override { Resolve(); }
    // The space between the anchors, in the parent's space.
    Rect anchorRect() const;
    void Resolve();

    Vec2 anchorMin_ = Anchor::Center;
    Vec2 anchorMax_ = Anchor::Center;
    Vec2 pivot_ = Anchor::Center;
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100};
    Vec2 size_{100};
    Rect resolvedRect_;
};

}  // namespace lumbrel
