/*
 * Joins the real bounds of the children into one rectangle, then moves each child by the same
 * shift, so the gaps between them stay as they are. Without a child that has a rectangle, nothing
 * moves.
 */
#include "ui/layout/ui_children_align.h"

#include <optional>

#include "engine/ui/text.h"

namespace lumbrel {
namespace {

Rect RealRect(const RectTransform& child) {
    Rect real = child.rect().Moved(child.localPosition());
    if (const Text* const label = child.Get<Text>()) {
        const float width = label->preferredWidth();
        // Narrows the box to the text within it: a box from 0 to 100 with a text 40 wide and
        // alignment 0.5 becomes 30 to 70.
        real.min.x += (real.width() - width) * label->style.alignment.x;
        real.max.x = real.min.x + width;
    }
    return real;
}

}  // namespace

void UIChildrenAlign::LateUpdate() {
    std::optional<Rect> row;
    for (SceneObject* child : object().children()) {
        if (!child->asRect()) continue;
        const Rect real = RealRect(*child->asRect());
        row = row.value_or(real).Including(real.min).Including(real.max);
    }
    if (!row) return;

    const Vec2 side = align_ == Align::Left    ? Anchor::Left
                      : align_ == Align::Right ? Anchor::Right
                                               : Anchor::Center;
    const float shift = rectTransform().rect().PointAt(side).x - row->PointAt(side).x;
    for (SceneObject* child : object().children())
        child->setLocalPosition(child->localPosition() + kRight * shift);
}

}  // namespace lumbrel
