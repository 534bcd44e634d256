// Turns the finger on one tower into a grid direction and an angle. A standing tower is tilted along the
// path that the touched point would take; a lying one is lifted by dragging away from the press.
#pragma once

#include <functional>
#include <optional>

#include "engine/input/pointer.h"
#include "engine/math/ray.h"

namespace lumbrel {

class BoxCollider;
class TowerView;

class TowerViewInput final : public Component, public PressHandler, public DragHandler {
public:
    // Ever wider boxes round the tower, each on a layer that is tried when the one before is missed.
    struct Colliders {
        BoxCollider& mainCollider;
        BoxCollider& bigCollider;
        BoxCollider& reachCollider;
    };

    TowerViewInput(TowerView& towerView, Colliders colliders)
        : towerView_(towerView), colliders_(colliders) {}

    // Without it, presses are ignored.
    std::function<bool()> canStartDrag;
    std::function<void()> onStartDrag;
    std::function<void(Vec2i direction, float angle)> onDrag;
    std::function<void()> onEndDrag;

    // Of the present or last tilt.
    Vec2i dragDirection{0};

    bool isOnDrag() const { return pointerId_.has_value(); }

    void SetHeight(int cubes);
    void Disable() { Switch(false); }
    void Enable() { Switch(true); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void Switch(bool isOn);

    const SceneObject& container() const { return *object().parent(); }
    Vec2 OnScreen(Vec3 worldPoint) const;
    // The finger's way since the press across a plane of the world, in cells.
    Vec3 TravelOn(const Plane& plane, Vec2 finger) const;

    std::optional<Vec2i> SwipeDirection(Vec2 finger) const;
    float TiltAngle(Vec2 finger) const;
    float LiftAngle(Vec2 finger) const;

    TowerView& towerView_;
    const Colliders colliders_;

    // The press in progress. Screen points are pixels.
    std::optional<int> pointerId_;
    const Camera* pressCamera_ = nullptr;
    Mat4 pressBoardToWorld_{1};
    Vec2 pressScreenPosition_{0};
    Vec2 pointerDownDelta_{0};  // from the touched height on the tower's axis to the finger
    float touchTowerY_ = 1;     // that height, in cubes
    float dragAngle_ = 0;
};

// Lets a collider on a child of a tower pass its touches to the tower.
class ChildProxyCollider final : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { input().OnPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { input().OnPointerUp(event); }
    void OnDrag(const PointerEvent& event) override { input().OnDrag(event); }

private:
    TowerViewInput& input() const { return *object().parent()->GetInParents<TowerViewInput>(); }
};

}  // namespace lumbrel
