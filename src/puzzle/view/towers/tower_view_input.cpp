#include "puzzle/view/towers/tower_view_input.h"

#include "engine/render/camera.h"
#include "engine/scene/collider.h"
#include "lib/vector_extensions.h"
#include "puzzle/logic/grid.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/view_utils.h"

namespace lumbrel {
namespace {

constexpr float kRestAngle = TowerViewAnimation::RestAngle;
// Degrees. A tilt that has gone this far keeps its direction.
constexpr float kCommittedAngle = 20;
constexpr float kLiftDegreesPerCell = 30;
// The cosine of the widest angle at which a swipe still counts for a direction.
constexpr float kSwipeAlignment = 0.5f;
// How far the outermost box reaches past the top of the tower, in cubes. Below the foot, presses turn the
// board.
constexpr float kReachPastTop = 0.4f;

}  // namespace

void TowerViewInput::SetHeight(int cubes) {
    const auto fit = [cubes](BoxCollider& box, float margin) {
        box.size.y = static_cast<float>(cubes) + margin;
        box.center = kUp * (box.size.y / 2);
    };
    fit(colliders_.mainCollider, 0);
    fit(colliders_.bigCollider, 0);
    fit(colliders_.reachCollider, kReachPastTop);
}

void TowerViewInput::Switch(bool isOn) {
    colliders_.mainCollider.setEnabled(isOn);
    colliders_.bigCollider.setEnabled(isOn);
    colliders_.reachCollider.setEnabled(isOn);
    setEnabled(isOn);
}

// The release would never arrive.
void TowerViewInput::OnDisable() {
    if (!std::exchange(pointerId_, std::nullopt) || object().isDestroyed()) return;
    if (towerView_.restAnimation.state() == TowerViewAnimation::State::Drag && onEndDrag) onEndDrag();
}

void TowerViewInput::OnPointerDown(const PointerEvent& event) {
    if (!canStartDrag || !canStartDrag()) return;

    pointerId_ = event.pointerId;
    pressCamera_ = event.pressHit.camera;
    pressBoardToWorld_ = container().localToWorld();
    pressScreenPosition_ = event.pressPosition;
    dragAngle_ = towerView_.restAnimation.currentAngle();
    touchTowerY_ = std::max(1.0f, object().InverseTransformPoint(event.pressHit.worldPosition).y);
    pointerDownDelta_ = pressScreenPosition_ - OnScreen(object().TransformPoint(kUp * touchTowerY_));
    if (onStartDrag) onStartDrag();
}

void TowerViewInput::OnDrag(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) return;

    if (towerView_.logicTower()->state == TowerState::Rest) {
        dragAngle_ = std::min(dragAngle_, LiftAngle(event.position));
    } else {
        if (dragAngle_ < kCommittedAngle || dragDirection == Vec2i(0)) {
            dragDirection = SwipeDirection(event.position).value_or(dragDirection);
        }
        if (dragDirection == Vec2i(0)) return;
        dragAngle_ = TiltAngle(event.position);
    }
    if (onDrag) onDrag(dragDirection, dragAngle_);
}

void TowerViewInput::OnPointerUp(const PointerEvent& event) {
    if (pointerId_ != event.pointerId) return;
    pointerId_.reset();
    if (onEndDrag) onEndDrag();
}

Vec2 TowerViewInput::OnScreen(Vec3 worldPoint) const {
    return pressCamera_->WorldToScreenPoint(worldPoint);
}

Vec3 TowerViewInput::TravelOn(const Plane& plane, Vec2 finger) const {
    const auto under = [&](Vec2 point) { return plane.Meet(pressCamera_->ScreenPointToRay(point)); };
    return container().InverseTransformVector(under(finger) - under(pressScreenPosition_));
}

std::optional<Vec2i> TowerViewInput::SwipeDirection(Vec2 finger) const {
    const Vec2 swipe = Normalized(VectorExtensions::Xz(TravelOn(Plane{kUp}, finger)));
    for (const Vec2i direction : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
        if (glm::dot(swipe, Vec2(direction)) > kSwipeAlignment) return direction;
    }
    return std::nullopt;
}

// The finger's progress from where the touched point is upright to where it would lie. That path stays as
// it was at the press: the tower's foot shifts and the board zooms as it falls, and a path that went with
// them would take a finger that is slowing down for one that pulls back.
float TowerViewInput::TiltAngle(Vec2 finger) const {
    const auto touchedPointAlong = [this](Vec3 axis) {
        const Vec3 point = ViewUtils::LogicToWorldPoint(towerView_.standPosition) + axis * touchTowerY_;
        return OnScreen(pressBoardToWorld_ * Vec4(point, 1));
    };
    const Vec2 upright = touchedPointAlong(kUp);
    const Vec2 path = touchedPointAlong(ViewUtils::LogicToWorldVector(dragDirection)) - upright;
    const float squaredLength = glm::dot(path, path);
    if (squaredLength == 0) return 0;
    return kRestAngle * Clamp01(glm::dot(path, finger - pointerDownDelta_ - upright) / squaredLength);
}

float TowerViewInput::LiftAngle(Vec2 finger) const {
    const Vec3 lying = ViewUtils::LogicToWorldVector(towerView_.logicTower()->currentRestDirection);
    const Plane swing{container().TransformDirection(glm::cross(kUp, lying)), object().position()};
    return kRestAngle - kLiftDegreesPerCell * glm::length(TravelOn(swing, finger));
}

}  // namespace lumbrel
