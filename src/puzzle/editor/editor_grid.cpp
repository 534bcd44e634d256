/*
 * Keeps a square range of cells and fits it into the middle of the rectangle. Cell size and origin
 * are worked out afresh from the rectangle on each call, and both drawing and the lookup of a cell
 * under the mouse use them, so the two agree after a resize.
 */
#include "puzzle/editor/editor_grid.h"

namespace lumbrel {
namespace {

// Room for the largest of the game's boards.
constexpr CellBounds kUsualCells{Vec2i(-8), Vec2i(7)};

}  // namespace

EditorGrid::EditorGrid(Color latticeColor) : shown_(kUsualCells) {
    color = latticeColor;
    raycastTarget = true;
}

void EditorGrid::Frame(const CellBounds& content) {
    shown_ = kUsualCells;
    if (content.isEmpty()) return;
    shown_.Include(content.min - 1);
    shown_.Include(content.max + 1);
    // Makes the range square by growing its upper end, as cellSize() divides by the width alone.
    // Content reaching x = 10 gives 20x16 cells, which become -8..11 on both axes.
    shown_.max = shown_.min + std::max(shown_.size().x, shown_.size().y) - 1;
}

bool EditorGrid::Shows(Vec2i cell) const {
    return glm::clamp(cell, shown_.min, shown_.max) == cell;
}

Vec2i EditorGrid::WorldToCell(Vec2 screenPoint) const {
    const Vec2 local = object().InverseTransformPoint(Vec3(screenPoint, 0));
    // Rounded down, not towards zero, so that a point just left of cell 0 falls in cell -1.
    return glm::floor((local - origin()) / cellSize());
}

Rect EditorGrid::CellRect(Vec2i cell, float scale) const {
    const Vec2 centre = origin() + (Vec2(cell) + 0.5f) * cellSize();
    const float reach = scale * cellSize() / 2;
    return {centre - reach, centre + reach};
}

void EditorGrid::BuildMesh(UIMesh& mesh, float) {
    shown_.ForEach([&](Vec2i cell) { mesh.AddQuad(CellRect(cell), {}, ToBytes(color)); });
}

float EditorGrid::cellSize() const {
    const Vec2 room = rectTransform().size();
    return std::max(1.0f, std::min(room.x, room.y)) / static_cast<float>(shown_.size().x);
}

Vec2 EditorGrid::origin() const {
    return rectTransform().rect().center() - Vec2(shown_.min + shown_.max + 1) / 2.0f * cellSize();
}

}  // namespace lumbrel
