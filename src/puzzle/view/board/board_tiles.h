// The board's floor, a flat sprite for each tile. Tiles shimmer gently, firm up as the board tilts towards
// the top view, and light up under the path of a moving tower.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/grid_2d.h"
#include "lib/scene_objects_pool.h"
#include "puzzle/logic/grid.h"

namespace lumbrel {

class BoardRotation;
class SpriteRenderer;
struct VisualSetSO;

class BoardTile final : public Component {
public:
    explicit BoardTile(SpriteRenderer& shown) : sprite(shown) {}

    Vec2i position{0};
    float alpha = 0;
    float alphaTime = 0;  // its phase in the shimmer, 0..1
    SpriteRenderer& sprite;
};

class BoardTiles final : public Component {
public:
    static constexpr int defaultCapacity = 60;

    BoardTiles(const BoardRotation& rotation, Template<BoardTile> tile)
        : rotation_(rotation), tileTemplate_(std::move(tile)) {}

    float opacity = 1;

    void Init();
    void UpdateTiles(const Grid& grid);
    void ApplyVisualSet(const VisualSetSO& visualSet) { visualSet_ = &visualSet; }

    // Lights the cell's tile for this frame. A cell off the grid is ignored.
    void SelectTile(Vec2i cell);

    int numTiles() const { return tiles_ ? tiles_->activeCount() : 0; }
    BoardTile& GetTileSprite(int index) const { return (*tiles_)[index]; }

private:
    void LateUpdate() override;

    const BoardRotation& rotation_;
    const Template<BoardTile> tileTemplate_;
    std::optional<SceneObjectsPool<BoardTile>> tiles_;
    const VisualSetSO* visualSet_ = nullptr;

    // For each cell, the frame in which it was last lit.
    Grid2D<std::uint32_t> selectedTiles_{0, 0};
    std::uint32_t selectionIteration_ = 1;
};

}  // namespace lumbrel
