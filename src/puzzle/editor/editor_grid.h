// The editing surface: a square of cells in the middle of its rectangle, which it draws as a faint lattice.
// What is drawn on it fills the same rectangle and asks it where the cells are.
#pragma once

#include "engine/ui/graphic.h"
#include "puzzle/logic/cell_bounds.h"

namespace lumbrel {

class EditorGrid final : public Graphic {
public:
    // Of a cell's side, which leaves a gap between neighbours.
    static constexpr float kTileScale = 0.9f;

    explicit EditorGrid(Color latticeColor);

    // Shows the usual cells, and more where it takes more to leave a free rim around the content.
    void Frame(const CellBounds& content);

    bool Shows(Vec2i cell) const;
    Vec2i WorldToCell(Vec2 screenPoint) const;

    // In the rectangle's own space.
    Rect CellRect(Vec2i cell, float scale = kTileScale) const;

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;

private:
    float cellSize() const;
    // The lower left corner of cell (0, 0).
    Vec2 origin() const;

    CellBounds shown_;
};

}  // namespace lumbrel
