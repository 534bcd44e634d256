#include "driver/stroke.h"

#include <fmt/core.h>

#include "driver/driver.h"
#include "driver/probe.h"
#include "engine/os/screen.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/view_utils.h"

namespace lumbrel {
namespace {

// Cells. A lying tower is upright once the finger has gone three.
constexpr float kRaisingPull = 3.5f;
constexpr float kGripSpacing = 0.25f;

const TowerView& ViewOf(int tower) {
    const std::vector<const TowerView*> towers = Probe::Towers();
    if (tower < 0 || tower >= std::ssize(towers))
        throw DriverError(fmt::format("There is no tower {}", tower));
    return *towers[tower];
}

// Points of the tower in board space: its axis from the tip down, then its edges.
std::vector<Vec3> GripPoints(const TowerView& view) {
    std::vector<Vec3> points;
    for (const Vec2 side : {Vec2(0), {0.4f, 0.4f}, {-0.4f, 0.4f}, {0.4f, -0.4f}, {-0.4f, -0.4f}}) {
        for (float height = view.totalCubes() - kGripSpacing; height > 0; height -= kGripSpacing) {
            const Vec3 world = view.object().TransformPoint({side.x, height, side.y});
            points.push_back(BoardView::instance->towersContainer.InverseTransformPoint(world));
        }
    }
    return points;
}

// A point of the tower, in board space, where a press takes it.
std::optional<Vec3> FindGrip(int tower) {
    for (const Vec3 grip : GripPoints(ViewOf(tower))) {
        const Vec2 point = *Probe::Project(grip);
        if (Rect{Vec2(0), Screen::size()}.Contains(point) && Probe::PickTower(point) == tower) return grip;
    }
    return std::nullopt;
}

Stroke Along(Vec3 grip, Vec3 way) {
    return {*Probe::Project(grip), *Probe::Project(grip + way)};
}

}  // namespace

std::optional<Stroke> Stroke::ToLay(int tower, Vec2i direction) {
    const std::optional<Vec3> grip = FindGrip(tower);
    if (!grip) return std::nullopt;
    return Along(*grip, ViewUtils::LogicToWorldVector(direction) * (2 * std::max(grip->y, 1.0f)));
}

std::optional<Stroke> Stroke::ToRaise(int tower) {
    const std::optional<Vec3> grip = FindGrip(tower);
    if (!grip) return std::nullopt;
    const Vec3 lying = ViewUtils::LogicToWorldVector(ViewOf(tower).logicTower()->currentRestDirection);
    return Along(*grip, Normalized(kUp - lying) * kRaisingPull);
}

}  // namespace lumbrel
