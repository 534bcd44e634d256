/*
 * Turns a tower's foot, height and rest direction into a curve between its standing top and its
 * lying tip, and lets the base class run the hand along it. The curve stays in the container's
 * space and is converted at each reading, so the hand keeps to the towers when the container
 * moves.
 */
#include "flow/tutorials/tutorial_tower_laying_animation.h"

#include "puzzle/logic/tower.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/view_utils.h"

namespace lumbrel {
namespace {

// How far the path's control point stands over the straight way, in cells.
constexpr float kLayingArc = 2;
constexpr float kTwoCubeLayingArc = 1.3f;
constexpr float kRaisingArc = 1.4f;

constexpr float kHandScale = 1;
constexpr float kTrailWidth = 0.2f;

}  // namespace

void TutorialTowerLayingAnimation::Play(TowerView& tower, bool isLaying, float pause) {
    if (!isIdle()) return;
    tower_ = tower;
    isLaying_ = isLaying;

    const Tower& logic = *tower.logicTower();
    const float height = static_cast<float>(tower.totalCubes());
    const Vec3 foot = ViewUtils::LogicToWorldPoint(tower.standPosition);
    const Vec3 direction =
        ViewUtils::LogicToWorldVector(isLaying ? logic.inititalRestDirection : logic.currentRestDirection);
    const Vec3 top = foot + kUp * height;
    const Vec3 tip = foot + direction * height;
    const Vec3 outwards = Normalized(tip - top);
    // For a tower of 3 at the origin falling along +x, outwards is (0.71, -0.71, 0), and a rise of
    // 2 puts the control point at (2.21, 3.5, 0).
    const auto arc = [&](Vec3 from, Vec3 to, float rise) {
        return Path{from, (from + to) * 0.5f + Vec3(outwards.x, rise, outwards.z), to};
    };
    path_ = isLaying ? arc(top, tip, logic.height == 2 ? kTwoCubeLayingArc : kLayingArc)
                     : arc(tip + kUp, top, kRaisingArc);
    Begin(pause, kHandScale, kTrailWidth);
}

void TutorialTowerLayingAnimation::Stop() {
    GestureHand::Stop();
    tower_ = nullptr;
}

Vec3 TutorialTowerLayingAnimation::PointAt(float progress) const {
    return towersContainer_.TransformPoint(path_.PointAt(progress));
}

// The wrist follows the stroke, which only looks right while the board faces the way it began.
float TutorialTowerLayingAnimation::AngleAt(float progress) const {
    // On an unturned board, laying along x goes from 0 to 35 degrees and raising from 35 to 0.
    if (!isLaying_ || path_.startPoint.x == path_.endPoint.x) progress = 1 - progress;
    // Rounded to quarter turns: 44 degrees counts as unturned, 50 does not, and 360 does again. On
    // a turned board both ends are 0, so the wrist stays still.
    const bool isUnturned = RoundToInt(BoardRotation::instance->yAxisAngle() / 90) % 4 == 0;
    return Lerp(0, isUnturned ? handEndRotation : handStartRotation, progress);
}

}  // namespace lumbrel
