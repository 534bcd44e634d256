/*
 * Converts pointer events into cells through the grid and fills the gaps in a drag, so that a fast
 * stroke leaves no holes.
 */
#include "puzzle/editor/grid_input.h"

#include "puzzle/editor/editor_grid.h"

namespace lumbrel {

void GridInput::OnPointerDown(const PointerEvent& event) {
    ++heldButtons_;
    lastCell_ = grid_.WorldToCell(event.position);
    onPointerDown(lastCell_, event.button);
}

void GridInput::OnPointerUp(const PointerEvent& event) {
    --heldButtons_;
    onPointerUp(grid_.WorldToCell(event.position), event.button);
}

void GridInput::OnDrag(const PointerEvent& event) {
    const Vec2i from = std::exchange(lastCell_, grid_.WorldToCell(event.position));
    const Vec2i way = lastCell_ - from;
    const int steps = std::max(std::abs(way.x), std::abs(way.y));
    for (int step = 1; step <= steps; ++step) {
        // From (0, 0) to (3, 1) this gives (1, 0), (2, 1) and (3, 1). Within one cell there are no
        // steps, hence no division by zero.
        const Vec2i cell = from + Vec2i(glm::round(Vec2(way * step) / static_cast<float>(steps)));
        if (grid_.Shows(cell)) onPointerMove(cell, event.button);
    }
}

}  // namespace lumbrel
