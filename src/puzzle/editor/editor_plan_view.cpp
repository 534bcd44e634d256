#include "puzzle/editor/editor_plan_view.h"

#include "puzzle/editor/editor_grid.h"
#include "puzzle/editor/grid_input.h"
#include "puzzle/editor/level_editor_controller.h"
#include "puzzle/view/crystals/crystal_view.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/tower_view_cubes.h"
#include "puzzle/visuals/tower_colors_so.h"

namespace lumbrel {
namespace {

// Widths, as shares of a cell. Every shape has a rim, to stand out on its own colour.
constexpr float kBody = 0.72f, kStem = 0.14f, kFoot = 0.46f, kCrystal = 0.42f;
constexpr float kRim = 0.08f, kSelectionRim = 0.26f;

constexpr Color kRimColor = Color::Hex(0x23262F);
constexpr Color kSelectionColor = Color::Hex(0x00E5FF);
constexpr Color kCrystalColor = Color::Hex(0xB8FBFF);

void AddDiamond(UIMesh& mesh, const Rect& box, Color color) {
    mesh.AddQuad(box, {}, ToBytes(color));
    for (UIVertex& corner : std::span(mesh.vertices).last(4)) {
        const Vec2 out = corner.position - box.center();
        corner.position = box.center() + Vec2(out.x - out.y, out.x + out.y) / 2.0f;
    }
}

}  // namespace

EditorPlanView::EditorPlanView(EditorGrid& grid, const GridInput& input, LevelEditorController& editor)
    : grid_(grid), input_(input), editor_(editor) {
    Listen(editor.onChanged, [this] { isFramed_ = false; });
}

// Never under a held button, where the cells would slide away beneath the mouse.
void EditorPlanView::Update() {
    if (isFramed_ || input_.isHeld()) return;
    grid_.Frame(editor_.bounds());
    isFramed_ = true;
}

void EditorPlanView::BuildMesh(UIMesh& mesh, float) {
    const auto addBar = [&](Vec2i from, Vec2i to, float width, Color tint) {
        const Rect end = grid_.CellRect(to, width);
        mesh.AddQuad(grid_.CellRect(from, width).Including(end.min).Including(end.max), {}, ToBytes(tint));
    };
    const auto colorOf = [](const TowerView* tower) {
        return tower->cubes.towerColors->upperTopFace.front.WithAlpha(1);
    };

    const std::vector<TowerView*> towers = editor_.shownTowers();
    for (const TowerView* tower : towers) {
        const Vec2i direction = tower->restAnimation.currentFallingDirection;
        const Vec2i first = tower->standPosition + direction;
        const Vec2i tip = tower->standPosition + direction * tower->totalCubes();
        if (tower == editor_.selectedTower()) addBar(first, tip, kBody + kSelectionRim, kSelectionColor);
        addBar(first, tip, kBody + kRim, kRimColor);
        addBar(first, tip, kBody, colorOf(tower));
    }

    // Over all the bodies, a stem ties each tower to the mark on its stand cell.
    for (const TowerView* tower : towers) {
        const Vec2i stand = tower->standPosition;
        const Vec2i first = stand + tower->restAnimation.currentFallingDirection;
        addBar(stand, first, kStem, kRimColor);
        addBar(stand, stand, kFoot, kRimColor);
    }

    // In a corner, since the middle may hold a stand mark.
    for (const CrystalView* crystal : editor_.crystals()) {
        const Vec2 toCorner = grid_.CellRect(crystal->logicPosition, 1 - kCrystal).size() / 2.0f;
        AddDiamond(mesh, grid_.CellRect(crystal->logicPosition, kCrystal + 2 * kRim).Moved(toCorner),
                   kRimColor);
        AddDiamond(mesh, grid_.CellRect(crystal->logicPosition, kCrystal).Moved(toCorner), kCrystalColor);
    }
}

}  // namespace lumbrel
