// Coloured cells on the editing surface.
#pragma once

#include <map>

#include "puzzle/editor/editor_grid.h"

namespace lumbrel {

class TileMap final : public Graphic {
public:
    // Tiles are squares of that share of a cell.
    explicit TileMap(const EditorGrid& grid, float scale = EditorGrid::kTileScale)
        : grid_(grid), scale_(scale) {}

    void SetColor(Vec2i cell, Color tileColor) { cells_[cell] = tileColor; }
    // Clear where there is no tile.
    Color GetColor(Vec2i cell) const;
    void Clear() { cells_.clear(); }

    CellBounds bounds() const;

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;

private:
    const EditorGrid& grid_;
    const float scale_;
    std::map<Vec2i, Color, CellOrder> cells_;
};

}  // namespace lumbrel
