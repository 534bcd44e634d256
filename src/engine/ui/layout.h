// Components that place their object's active children, each frame before drawing, while enabled.
#pragma once

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class Layout : public Component {
public:
    // Lays out now.
    virtual void Rebuild() = 0;

    Margins padding;

protected:
    Layout() { rectTransform().ui.layout = this; }
};

// A column from the top; every child gets the column's width.
class VerticalLayout final : public Layout {
public:
    float spacing = 0;

    // With a maximum, the children share the parent rectangle's height evenly within these bounds;
    // without, each keeps its own height.
    float minChildHeight = 0;
    float maxChildHeight = 0;

    // The column takes the height of its content, as a scroll view's content must.
    bool fitHeight = false;

    void Rebuild() override;
};

// Equal cells in rows from the top left, as many to a row as fit.
class GridLayout final : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    Vec2 alignment = Anchor::TopLeft;  // of the block of cells in the rectangle

    void Rebuild() override;
};

}  // namespace lumbrel
