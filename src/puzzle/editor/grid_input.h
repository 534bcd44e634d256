// Turns the mouse over the editing surface into cells.
#pragma once

#include "engine/input/pointer.h"

namespace lumbrel {

class EditorGrid;

// Add it to the grid's object.
class GridInput final : public Component, public PressHandler, public DragHandler {
public:
    explicit GridInput(const EditorGrid& grid) : grid_(grid) {}

    Signal<Vec2i, PointerButton> onPointerDown;
    // Wherever the pointer is by then.
    Signal<Vec2i, PointerButton> onPointerUp;
    // For every cell on the way, however fast the mouse moves.
    Signal<Vec2i, PointerButton> onPointerMove;

    bool isHeld() const { return heldButtons_ > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    const EditorGrid& grid_;
    int heldButtons_ = 0;
    Vec2i lastCell_{0};
};

}  // namespace lumbrel
