/*
 * Holds the level being edited as a set of tiles and lists of tower and crystal views, and turns
 * clicks and drags on the grid into changes to them. An edit first saves a serialized snapshot for
 * Undo, then alters the lists, then calls OnLevelChanged, which restores the rules between tiles,
 * towers and crystals and tells the listeners. The tower being drawn stays in currentTower_,
 * outside towers_, until the button is released, so snapshots and bounds leave it out. Cells here
 * may be negative; a Board counts from zero, so an offset travels along with it.
 */
#include "puzzle/editor/level_editor_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/os/log.h"
#include "engine/scene/collider.h"
#include "engine/ui/text.h"
#include "puzzle/editor/grid_input.h"
#include "puzzle/editor/tile_map.h"
#include "puzzle/editor/tower_view_editor_selection.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/logic/board_transform.h"
#include "puzzle/view/crystals/crystal_view.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/tower_view_color_tweens.h"
#include "puzzle/visuals/tower_colors_collection_so.h"

namespace lumbrel {
namespace {

constexpr Color kHoleColor{0.5f, 0.5f, 0.5f, 1};
constexpr Color kTileColor{0.9f, 0.9f, 0.9f, 1};
constexpr float kCrystalLift = 1;  // clear of a lying tower

// Step 0 is the stand cell and the cubes lie on steps 1 to totalCubes(). Standing on (2, 0) and
// fallen towards (1, 0), a tower of 3 cubes covers (3, 0), (4, 0) and (5, 0).
std::vector<Vec2i> TowerCells(const TowerView& tower, bool includeStandPosition) {
    std::vector<Vec2i> cells;
    for (int step = includeStandPosition ? 0 : 1; step <= tower.totalCubes(); ++step) {
        cells.push_back(tower.standPosition + tower.restAnimation.currentFallingDirection * step);
    }
    return cells;
}

void Lay(TowerView& tower, Vec2i direction, int cubes) {
    tower.SetTotalCubes(cubes);
    tower.cubes.ApplyColors();
    tower.restAnimation.currentFallingDirection = direction;
    tower.restAnimation.setCurrentAngle(TowerViewAnimation::RestAngle);
}

template <class View>
void DestroyAll(std::vector<View*>& views) {
    // The list is emptied before the first view is destroyed, so nothing that runs meanwhile can
    // find a dead view in it.
    for (View* view : std::exchange(views, {})) view->object().Destroy();
}

}  // namespace

// ---- To and from a board

LevelEditorController::PlacedBoard LevelEditorController::Snapshot(VisualSetId visualSetId) const {
    const CellBounds box = bounds();
    if (box.isEmpty()) return {};

    Board board;
    board.visualSetId = visualSetId;
    board.grid.SetSize(box.size().x, box.size().y);
    // Positions are shifted so that the lowest corner becomes (0, 0): with box.min at (-3, -2),
    // tile (-1, 0) is stored as (2, 2). The corner is returned as the offset with which Replace
    // puts everything back.
    for (const Vec2i tile : normalTiles_) board.grid[tile - box.min] = Grid::CellType::NormalTile;
    for (const auto& [cell, tower] : AllTowersCells(true))
        board.grid[cell - box.min] = Grid::CellType::NormalTile;
    for (const TowerView* tower : towers_) {
        board.AddTower({tower->standPosition - box.min, tower->totalCubes(),
                        tower->restAnimation.currentFallingDirection, tower->cubes.towerColors->id});
    }
    for (const CrystalView* crystal : crystals_) board.crystals.push_back(crystal->logicPosition - box.min);
    return {std::move(board), box.min};
}

LevelEditorController::PlacedBoard LevelEditorController::ToBoard(VisualSetId visualSetId) {
    // The only difference from Snapshot: the present state is marked as saved, unless the board is
    // empty.
    if (!bounds().isEmpty()) lastSavedState = uniqueStateCounter;
    return Snapshot(visualSetId);
}

void LevelEditorController::Load(std::span<const std::uint8_t> data, Vec2i boundsOffset, bool clearHistory) {
    Load(BoardSerialization::Parse(data), boundsOffset, clearHistory);
}

void LevelEditorController::Load(const Board& board, Vec2i boundsOffset, bool clearHistory) {
    if (clearHistory) history_.clear();
    Replace(board, boundsOffset);
    // Replace raises the counter through OnLevelChanged, so the saved mark has to be set after it.
    lastSavedState = uniqueStateCounter;
}

// Swaps the whole content without touching the history, so callers who want the step undone save
// it first. The board's visual set is not read here; it belongs to the caller.
void LevelEditorController::Replace(const Board& board, Vec2i boundsOffset) {
    ClearTowers();
    ClearCrystals();
    ClearTiles();
    parts_.tileMap.Clear();
    for (const Vec2i tile : board.grid.normalTiles()) normalTiles_.insert(tile + boundsOffset);
    for (const TowerPtr& tower : board.towers) {
        const TowerColorsSO* look = parts_.allTowerViewColors.Get(tower->colorId);
        // A colour id that the collection does not know gets the first colours, and later
        // snapshots then carry that id.
        TowerView& view = AddTowerView(look ? *look : parts_.allTowerViewColors.towerColors.front(),
                                       tower->standPosition + boundsOffset);
        Lay(view, tower->currentRestDirection, tower->height);
        towers_.push_back(&view);
    }
    for (const Vec2i crystal : board.crystals) AddCrystal(crystal + boundsOffset);
    // Called once, after everything is in place, so that crystals are checked against the finished
    // set of tiles.
    OnLevelChanged();
}

// ---- The controls' operations

void LevelEditorController::SaveHistory() {
    const PlacedBoard now = Snapshot();
    try {
        history_.push_back({BoardSerialization::Serialize(now.board), now.boundsOffset});
    } catch (const RecordError& failure) {
        // Editing must go on, or a board that has outgrown its record could never be trimmed.
        Log::Warning("This step cannot be undone by itself: {}", failure.what());
    }
    // A call adds one step at most, so dropping the single oldest one is enough to keep the limit.
    if (history_.size() > maxHistroyDepth) history_.pop_front();
}

void LevelEditorController::Undo() {
    if (history_.empty()) return;
    const HistoryElement last = std::move(history_.back());
    history_.pop_back();
    Replace(BoardSerialization::Parse(last.data), last.boundsOffset);
}

void LevelEditorController::ClearTowers() {
    // Selection goes first, while the selected view still exists to be unselected.
    Select(nullptr);
    DiscardDrawing();
    DestroyAll(towers_);
}

void LevelEditorController::ClearCrystals() {
    DestroyAll(crystals_);
}

void LevelEditorController::RotateClockwise() {
    PlacedBoard now = Snapshot();
    BoardTransform::Rotate90Clockwise(now.board);
    // The old corner offset is reused, so the board turns within cells counted from the same lower
    // corner, not about its middle.
    Replace(now.board, now.boundsOffset);
}

void LevelEditorController::OnLevelChanged() {
    ++uniqueStateCounter;
    // A tower needs tiles under all its cells and its stand, so a tile erased there comes back at
    // once. This precedes the crystal check, which would otherwise drop a crystal whose tile is
    // about to return.
    for (const auto& [cell, tower] : AllTowersCells(true)) normalTiles_.insert(cell);
    // Loops over a copy, because RemoveCrystal erases from crystals_.
    for (const CrystalView* crystal : std::vector(crystals_)) {
        if (!normalTiles_.contains(crystal->logicPosition)) RemoveCrystal(crystal->logicPosition);
    }
    Refresh();
}

std::vector<TowerView*> LevelEditorController::shownTowers() const {
    std::vector<TowerView*> shown = towers_;
    if (onDrawing()) shown.push_back(currentTower_.get());
    return shown;
}

// Crystals need no look of their own, since OnLevelChanged keeps them on tiles.
CellBounds LevelEditorController::bounds() const {
    CellBounds box;
    for (const Vec2i tile : normalTiles_) box.Include(tile);
    for (const auto& [cell, tower] : AllTowersCells(true)) box.Include(cell);
    return box;
}

// ---- Mouse and key

void LevelEditorController::OnEnable() {
    // The connections last only while the component is enabled. That is how an open question in
    // EditorControls keeps the mouse from altering the board.
    GridInput& input = parts_.gridInput;
    gridConnections_.push_back(
        input.onPointerDown.Connect(std::bind_front(&LevelEditorController::OnGridPointerDown, this)));
    gridConnections_.push_back(
        input.onPointerMove.Connect(std::bind_front(&LevelEditorController::OnGridPointerMove, this)));
    gridConnections_.push_back(
        input.onPointerUp.Connect([this](Vec2i, PointerButton) { OnGridPointerUp(); }));
}

void LevelEditorController::OnDisable() {
    gridConnections_.clear();
}

void LevelEditorController::Update() {
    if (!selectedTower_ || !Input::WasPressedThisFrame(Key::Delete)) return;
    SaveHistory();
    // The pointer is copied first because Select(nullptr) clears selectedTower_.
    TowerView* const tower = selectedTower_.get();
    Select(nullptr);
    std::erase(towers_, tower);
    tower->object().Destroy();
    OnLevelChanged();
}

void LevelEditorController::OnGridPointerDown(Vec2i cell, PointerButton button) {
    if (onDrawing()) return;
    switch (button) {
    case PointerButton::Middle:
        if (!normalTiles_.contains(cell)) return;
        SaveHistory();
        // A click toggles: RemoveCrystal returns false when the cell held none, and only then is
        // one added.
        if (!RemoveCrystal(cell)) AddCrystal(cell);
        OnLevelChanged();
        break;
    case PointerButton::Right:
        SaveHistory();
        // The first cell decides for the whole stroke: begun on a tile it erases, begun on a hole
        // it paints. The history is saved once here, so Undo takes back the stroke as a whole.
        isRemoveTileMode_ = normalTiles_.contains(cell);
        PaintTile(cell);
        break;
    case PointerButton::Left:
        // Stand cells do not count as covered, so a new tower can be started on one.
        if (TowerView* const tower = TowerLyingOn(cell)) {
            OnTowerPointerDown(*tower);
        } else if (currentTowerColor) {
            StartTower(cell);
        }
        break;
    }
}

void LevelEditorController::OnGridPointerMove(Vec2i cell, PointerButton button) {
    if (button == PointerButton::Right) {
        PaintTile(cell);
    } else if (onDrawing()) {
        StretchTower(cell);
    }
}

void LevelEditorController::OnGridPointerUp() {
    if (!onDrawing()) return;
    const auto sharesStand = [this](const TowerView* tower) {
        return tower->standPosition == currentTower_->standPosition;
    };
    // No two towers may stand on the same cell. A drawing that would break this is dropped, and no
    // history step is spent on it.
    if (std::any_of(towers_.begin(), towers_.end(), sharesStand)) {
        DiscardDrawing();
    } else {
        // Saved while the new tower is still outside towers_, so the snapshot shows the board
        // without it.
        SaveHistory();
        towers_.push_back(std::exchange(currentTower_, {}).get());
    }
    OnLevelChanged();
}

// ---- Towers

void LevelEditorController::StartTower(Vec2i cell) {
    Select(nullptr);
    currentTower_ = AddTowerView(*currentTowerColor, cell);
    startDrawCell_ = cell;
    // Stretching overwrites the direction, so the one a new view starts with is remembered for the
    // return to a single cube.
    loneCubeDirection_ = currentTower_->restAnimation.currentFallingDirection;
    OnLevelChanged();
}

// Back on its start cell, the tower is again the lone cube that a click gives.
void LevelEditorController::StretchTower(Vec2i cell) {
    const Vec2i way = cell - startDrawCell_;
    if (way.x != 0 && way.y != 0) return;  // off the row and column

    const Vec2i direction = glm::sign(way);
    const int cubes = std::abs(way.x + way.y) + 1;
    // Cells covered by a placed tower block the drawing, which then keeps the last shape that
    // fitted.
    for (int i = 0; i < cubes; ++i) {
        if (TowerLyingOn(startDrawCell_ + direction * i)) return;
    }
    // The stand lies one cell beyond the mouse and the tower falls back to the start. Dragging
    // from (2, 0) to (5, 0) gives 4 cubes, a stand on (6, 0) and the direction (-1, 0), covering
    // (5, 0) to (2, 0).
    currentTower_->standPosition = cell + direction;
    Lay(*currentTower_, direction == Vec2i(0) ? loneCubeDirection_ : -direction, cubes);
    OnLevelChanged();
}

void LevelEditorController::DiscardDrawing() {
    if (onDrawing()) currentTower_->object().Destroy();
}

// Leaves the new view out of towers_; the caller decides whether it is placed or still being
// drawn.
TowerView& LevelEditorController::AddTowerView(const TowerColorsSO& look, Vec2i standPosition) {
    TowerView& tower = parts_.towerViewTemplate(parts_.towersCont);
    tower.standPosition = standPosition;
    tower.InitForLevelEditor(look);
    tower.DisableInput();
    tower.colorTweens.setEnabled(false);
    // Select looks this component up on the tower's object, so a tower has to have it before it
    // can be selected.
    tower.object().Add<TowerViewEditorSelection>(tower.cubes);
    return tower;
}

// A cell can occur more than once, for instance where one tower lies across the stand of another.
std::vector<std::pair<Vec2i, TowerView*>> LevelEditorController::AllTowersCells(
    bool includeStandPosition) const {
    std::vector<std::pair<Vec2i, TowerView*>> cells;
    for (TowerView* tower : towers_) {
        for (const Vec2i cell : TowerCells(*tower, includeStandPosition)) cells.emplace_back(cell, tower);
    }
    return cells;
}

TowerView* LevelEditorController::TowerLyingOn(Vec2i cell) const {
    for (const auto& [covered, tower] : AllTowersCells(false)) {
        if (covered == cell) return tower;
    }
    return nullptr;
}

void LevelEditorController::Select(TowerView* tower) {
    if (selectedTower_ == tower) return;
    if (selectedTower_) selectedTower_->object().Get<TowerViewEditorSelection>()->Unselect();
    selectedTower_ = tower;
    if (tower) tower->object().Get<TowerViewEditorSelection>()->Select();
    parts_.selectedColorLabel.setText(
        tower ? fmt::format("selected color: {}", Name(tower->cubes.towerColors->id)) : "");
}

// ---- Tiles and crystals

void LevelEditorController::PaintTile(Vec2i cell) {
    // Acts only when the set really changes, so a drag across cells already painted neither raises
    // the state counter nor redraws anything.
    if (isRemoveTileMode_ ? normalTiles_.erase(cell) > 0 : normalTiles_.insert(cell).second) OnLevelChanged();
}

void LevelEditorController::AddCrystal(Vec2i cell) {
    CrystalView& crystal = *crystals_.emplace_back(&parts_.crystalTemplate(parts_.towersCont));
    crystal.Place(cell);
    // Added to the position that Place has set, so it has to follow that call.
    crystal.object().setLocalPosition(crystal.object().localPosition() + kUp * kCrystalLift);
    crystal.gotten = true;
    crystal.trigger().setEnabled(false);
    crystal.setEnabled(false);
}

bool LevelEditorController::RemoveCrystal(Vec2i cell) {
    const auto found = std::find_if(crystals_.begin(), crystals_.end(), [cell](const CrystalView* crystal) {
        return crystal->logicPosition == cell;
    });
    if (found == crystals_.end()) return false;
    (*found)->object().Destroy();
    crystals_.erase(found);
    return true;
}

// ---- What is shown

void LevelEditorController::Refresh() {
    UpdateTileMap();
    UpdateGridSizeLabel();
    onChanged();
}

void LevelEditorController::UpdateTileMap() {
    // Starts from the area painted so far, so that a cell whose tile is gone is repainted as a
    // hole even when it lies outside the present tiles.
    CellBounds painted = parts_.tileMap.bounds();
    for (const Vec2i tile : normalTiles_) painted.Include(tile);
    painted.ForEach([this](Vec2i cell) {
        parts_.tileMap.SetColor(cell, normalTiles_.contains(cell) ? kTileColor : kHoleColor);
    });

    parts_.tileMapOverlay.Clear();
    // Marks the stand cells in their towers' colours, including that of the tower being drawn.
    for (const TowerView* tower : shownTowers()) {
        parts_.tileMapOverlay.SetColor(tower->standPosition,
                                       tower->cubes.towerColors->upperTopFace.front.WithAlpha(1));
    }
}

void LevelEditorController::UpdateGridSizeLabel() {
    const Vec2i size = bounds().size();
    // The last number counts tiles, not the area: three tiles in an L read "2x2 = 3".
    parts_.gridSizeLabel.setText(
        size.x == 0 ? "0x0" : fmt::format("{}x{} = {}", size.x, size.y, normalTiles_.size()));
}

}  // namespace lumbrel
