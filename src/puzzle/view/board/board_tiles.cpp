/*
 * Keeps one pooled sprite for each normal tile and fades it towards lit or idle once a frame. Init
 * makes the pool and must run before UpdateTiles, which fits the pool and the per-cell stamps to a
 * new grid. SelectTile stamps a cell with the present frame's number, and LateUpdate lights the
 * tiles whose stamp matches, then moves the number on, so a tile stays lit only while it is
 * stamped again each frame.
 */
#include "puzzle/view/board/board_tiles.h"

#include "engine/math/random.h"
#include "engine/os/frame_clock.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/view_utils.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {
namespace {

// An idle tile shows this share of its colour's alpha, less the shimmer, and gains more in the top view.
constexpr float kIdleShare = 0.5f;
constexpr float kShimmerMean = 0.8f, kShimmerDepth = 0.2f, kShimmerPhases = 10;
constexpr float kTopViewGain = 0.3f;
constexpr float kFadeRate = 10;

}  // namespace

void BoardTiles::Init() {
    tiles_.emplace(defaultCapacity, [this]() -> BoardTile& {
        BoardTile& tile = tileTemplate_(object());
        tile.sprite.setAlpha(0);
        return tile;
    });
}

void BoardTiles::UpdateTiles(const Grid& grid) {
    tiles_->setActiveCount(grid.NormalTilesCount());
    grid.ForEachNormalTilesIndexed([this](Vec2i cell, int index) {
        BoardTile& tile = GetTileSprite(index);
        tile.position = cell;
        tile.object().setLocalPosition(ViewUtils::LogicToWorldPoint(cell));
        tile.alphaTime = Random::shared().Value();
    });
    selectedTiles_.SetSize(grid.size());
}

void BoardTiles::SelectTile(Vec2i cell) {
    if (selectedTiles_.IsExists(cell)) selectedTiles_[cell] = selectionIteration_;
}

void BoardTiles::LateUpdate() {
    if (!tiles_ || !visualSet_) return;

    const Color color = visualSet_->data.normalTileColor;
    const float gain = kTopViewGain * rotation_.xAxisAnglePercent();
    for (BoardTile& tile : *tiles_) {
        const float shimmer =
            kShimmerMean + kShimmerDepth * std::sin(FrameClock::time() + kShimmerPhases * tile.alphaTime);
        const bool isLit = selectedTiles_[tile.position] == selectionIteration_;
        // With a colour alpha of 0.6 and a shimmer of 0.8, an idle tile aims at 0.5 * 0.6 * 0.8 =
        // 0.24 in the default view, and at 0.54 in the top view.
        const float target = isLit ? 1 : Clamp01(gain + kIdleShare * color.a * shimmer);
        tile.alpha = Lerp(tile.alpha, target, kFadeRate * FrameClock::deltaTime());
        tile.sprite.color = color.WithAlpha(tile.alpha * opacity);
    }
    ++selectionIteration_;
}

}  // namespace lumbrel
