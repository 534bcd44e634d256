/*
 * Positions the active children of a rectangle, in a column or in a grid. Both Rebuild methods
 * count these children first, because gaps, shares and rows depend on the number, then walk them
 * in order and give each a cell through Place. Cells are measured down from the parent's upper
 * left, and Place alone turns them into anchored positions with y up. It writes only values that
 * differ, so a repeat over a settled layout sets nothing on the children.
 */
#include "engine/ui/layout.h"

namespace lumbrel {
namespace {

// By index: resizing a child calls its components, which may add others.
template <class Visitor>
void ForEachActiveChild(const RectTransform& parent, Visitor visit) {
    for (std::size_t i = 0; i < parent.children().size(); ++i) {
        RectTransform* const child = parent.children()[i]->asRect();
        if (child && child->active()) visit(*child);
    }
}

int CountActiveChildren(const RectTransform& parent) {
    int count = 0;
    ForEachActiveChild(parent, [&](RectTransform&) { ++count; });
    return count;
}

// `corner` is the cell's upper left from the parent's, y down. The child keeps its pivot.
void Place(RectTransform& child, Vec2 corner, Vec2 size) {
    // The lower left corner plus the pivot's share of the size. Corner (10, 20), size (100, 50)
    // and a central pivot give (10, -70) + (50, 25) = (60, -45).
    const Vec2 position = Vec2(corner.x, -corner.y - size.y) + size * child.pivot();
    if (child.anchorMin() != Anchor::TopLeft || child.anchorMax() != Anchor::TopLeft) {
        child.setAnchors(Anchor::TopLeft, Anchor::TopLeft);
    }
    if (child.sizeDelta() != size) child.setSizeDelta(size);
    if (child.anchoredPosition() != position) child.setAnchoredPosition(position);
}

Vec2 Total(const Margins& margins) {
    return {margins.left + margins.right, margins.top + margins.bottom};
}

}  // namespace

void VerticalLayout::Rebuild() {
    RectTransform& column = rectTransform();
    const int count = CountActiveChildren(column);
    const float gaps = Total(padding).y + spacing * std::max(0, count - 1);
    // With fitHeight the column's own height is a result of this method, so the shares come from
    // the parent's height where there is one.
    const float room = (column.parentRect() ? *column.parentRect() : column).height() - gaps;
    // The outer max lets the minimum win over both the share and the maximum. For room 360 and
    // three children the share is 120, which a maximum of 100 cuts to 100.
    const float sharedHeight = std::max(minChildHeight, std::min(room / std::max(1, count), maxChildHeight));
    const float width = column.width() - Total(padding).x;

    float y = padding.top;
    float contentHeight = gaps;
    ForEachActiveChild(column, [&](RectTransform& child) {
        const float height = maxChildHeight > 0 ? sharedHeight : child.height();
        Place(child, {padding.left, y}, {width, height});
        y += height + spacing;
        contentHeight += height;
    });
    if (fitHeight && column.height() != contentHeight) column.setSize({column.width(), contentHeight});
}

void GridLayout::Rebuild() {
    const RectTransform& grid = rectTransform();
    const int count = CountActiveChildren(grid);
    // The clamp below needs a count of at least 1, or its bounds would be out of order.
    if (count == 0) return;

    constexpr float kRoundingSlack = 0.001f;
    const Vec2 room = grid.size() - Total(padding);
    const Vec2 step = cellSize + spacing;
    // A row of n cells has n - 1 gaps, so one gap is added to the room: (320 + 10) / 110 = 3. The
    // slack keeps a quotient of 2.9999 from being cut to 2.
    const float fitting = step.x > 0 ? (room.x + spacing.x) / step.x + kRoundingSlack : count;
    const int perRow = static_cast<int>(std::clamp<float>(fitting, 1, count));
    // Rounds up: 7 cells at 3 to a row take 3 rows.
    const int rows = (count + perRow - 1) / perRow;

    // Negative when the block is larger than the room; the block then overhangs according to the
    // alignment.
    const Vec2 spare = room - (Vec2(perRow, rows) * step - spacing);
    const Vec2 origin = Vec2(padding.left, padding.top) + spare * Vec2(alignment.x, 1 - alignment.y);
    int index = 0;
    ForEachActiveChild(grid, [&](RectTransform& child) {
        Place(child, origin + Vec2(index % perRow, index / perRow) * step, cellSize);
        ++index;
    });
}

}  // namespace lumbrel
