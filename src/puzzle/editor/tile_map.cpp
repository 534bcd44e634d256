/*
 * Looks up, measures and draws a sparse map of coloured cells; a cell without an entry reads as
 * clear and adds nothing to the bounds or the mesh.
 */
#include "puzzle/editor/tile_map.h"

namespace lumbrel {

Color TileMap::GetColor(Vec2i cell) const {
    const auto found = cells_.find(cell);
    return found == cells_.end() ? kClear : found->second;
}

CellBounds TileMap::bounds() const {
    CellBounds box;
    for (const auto& [cell, tileColor] : cells_) box.Include(cell);
    return box;
}

void TileMap::BuildMesh(UIMesh& mesh, float) {
    for (const auto& [cell, tileColor] : cells_) {
        if (grid_.Shows(cell)) mesh.AddQuad(grid_.CellRect(cell, scale_), {}, ToBytes(tileColor));
    }
}

}  // namespace lumbrel
