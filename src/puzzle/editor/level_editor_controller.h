// The board being edited, and what the mouse does to it. The right button paints and erases tiles, the left
// one draws a lying tower from its tip or selects one, the middle one drops crystals, and Delete removes the
// selected tower. Towers always stand and lie on tiles, and crystals always lie on them.
#pragma once

#include <deque>
#include <set>
#include <span>

#include "engine/input/pointer.h"
#include "puzzle/logic/board.h"
#include "puzzle/logic/cell_bounds.h"

namespace lumbrel {

class CrystalView;
class GridInput;
class Text;
class TileMap;
class TowerView;
struct TowerColorsCollectionSO;
struct TowerColorsSO;

class LevelEditorController final : public Component {
public:
    static constexpr std::size_t maxHistroyDepth = 20;

    struct Parts {
        GridInput& gridInput;
        // The direction that its towers come with is that of a tower placed without a drag.
        Template<TowerView> towerViewTemplate;
        SceneObject& towersCont;
        Template<CrystalView> crystalTemplate;
        const TowerColorsCollectionSO& allTowerViewColors;
        TileMap& tileMap;
        TileMap& tileMapOverlay;  // its tile marks the stand cells
        Text& gridSizeLabel;
        Text& selectedColorLabel;
    };

    // A board cropped to its content, and the editor's cell of its (0, 0).
    struct PlacedBoard {
        Board board;
        Vec2i boundsOffset{0};
    };

    explicit LevelEditorController(Parts parts) : parts_(std::move(parts)) {}

    // Of new towers; without one, none are drawn.
    const TowerColorsSO* currentTowerColor = nullptr;

    // After every change and every load.
    Signal<> onChanged;

    // Since the last ToBoard or Load; edits count even when they have been undone.
    static bool isLevelChanged() { return uniqueStateCounter != lastSavedState; }

    // The towers are in the order in which they were drawn. ToBoard also counts as saving the level.
    PlacedBoard Snapshot(VisualSetId visualSetId = VisualSetId::Undefined) const;
    PlacedBoard ToBoard(VisualSetId visualSetId);

    // A bad record throws RecordError and changes nothing.
    void Load(std::span<const std::uint8_t> data, Vec2i boundsOffset, bool clearHistory);
    void Load(const Board& board, Vec2i boundsOffset, bool clearHistory);

    void SaveHistory();
    void Undo();

    // Puts the board in place of the present one, as an edit. The painted area starts again from it, as after
    // an undo, a turn or a load: it would otherwise stay grey where the old board was.
    void Replace(const Board& board, Vec2i boundsOffset);

    void RotateClockwise();
    void OnLevelChanged();

    // The kept towers, then the one being drawn.
    std::vector<TowerView*> shownTowers() const;
    TowerView* selectedTower() const { return selectedTower_.get(); }
    std::span<CrystalView* const> crystals() const { return crystals_; }
    const std::set<Vec2i, CellOrder>& normalTiles() const { return normalTiles_; }
    CellBounds bounds() const;

private:
    struct HistoryElement {
        std::vector<std::uint8_t> data;
        Vec2i boundsOffset;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Refresh(); }
    void Update() override;

    void OnGridPointerDown(Vec2i cell, PointerButton button);
    void OnGridPointerMove(Vec2i cell, PointerButton button);
    void OnGridPointerUp();
    void OnTowerPointerDown(TowerView& tower) { Select(&tower); }

    bool onDrawing() const { return static_cast<bool>(currentTower_); }
    void StartTower(Vec2i cell);
    void StretchTower(Vec2i cell);
    void DiscardDrawing();
    TowerView& AddTowerView(const TowerColorsSO& look, Vec2i standPosition);
    std::vector<std::pair<Vec2i, TowerView*>> AllTowersCells(bool includeStandPosition) const;
    TowerView* TowerLyingOn(Vec2i cell) const;
    // Null selects none.
    void Select(TowerView* tower);

    // These three show only at the next OnLevelChanged.
    void ClearTowers();
    void ClearCrystals();
    void ClearTiles() { normalTiles_.clear(); }

    void PaintTile(Vec2i cell);
    void AddCrystal(Vec2i cell);
    // Whether there was one.
    bool RemoveCrystal(Vec2i cell);

    void Refresh();
    void UpdateTileMap();
    void UpdateGridSizeLabel();

    static inline int uniqueStateCounter = 0;
    static inline int lastSavedState = 0;

    const Parts parts_;
    std::vector<Connection> gridConnections_;

    // Only the controller destroys its views, and it forgets them as it does.
    std::vector<TowerView*> towers_;
    std::vector<CrystalView*> crystals_;
    std::set<Vec2i, CellOrder> normalTiles_;
    std::deque<HistoryElement> history_;

    Handle<TowerView> selectedTower_;
    Handle<TowerView> currentTower_;  // being drawn, and not yet in `towers_`
    Vec2i startDrawCell_{0};
    Vec2i loneCubeDirection_{0};  // the one that the tower being drawn came with
    bool isRemoveTileMode_ = false;
};

}  // namespace lumbrel
