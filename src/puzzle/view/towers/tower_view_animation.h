// A tower's motion: a small simulation of one angle, from 0 standing to 90 lying. The finger tilts it; let
// go, it falls flat, bounces off what is in its way, or stands up. This geometry is what enforces the rules
// in play.
#pragma once

#include <functional>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "lib/enum_helper.h"
#include "puzzle/view/towers/tower_view_bridge.h"

namespace lumbrel {

class TowerViewAnimation final : public Component {
public:
    LUMBREL_NESTED_ENUM(State, int, StandIdle, RestIdle, Drag, FallingAnimation, ObstacleFallingAnimation,
                        ObstacleStandingAnimation, StandingAnimation);

    // The way back upright from an obstacle.
    struct Bounce {
        Curve obstacleStandingCurve;          // from 0 at the obstacle to 1 upright, over 0..1
        float obstacleStandingAnimationTime;  // seconds
    };

    // Angles are degrees, and speeds degrees a second, positive towards lying.
    static constexpr float StandAngle = 0;
    static constexpr float RestAngle = 90;
    static constexpr float GravityPower = 1800;
    static constexpr float GravityAtAngleMultiplier = 0.3f;
    static constexpr float StandingToObstacleMaxAngle = 85;
    static constexpr float DragTweenSpeed = 17;
    static constexpr float MaxDragSpeedToFall = 40;
    static constexpr float MaxDragAngleToFall = 7;
    static constexpr float TowerSizeMargin = 0.05f;  // cells
    static constexpr int BorderHeight = 100;         // of a hole or the edge, in cubes

    TowerViewAnimation(TowerView& towerView, Bounce bounce)
        : towerView_(towerView), bounce_(std::move(bounce)) {}

    std::function<void(State)> onStateChanged;
    // In which the tower tilts or lies; (0, 0) until it first does.
    Vec2i currentFallingDirection{0};

    // Puts the tower at rest, telling nobody. The editor's towers have no board.
    void Init(ITowerViewToBoardViewBridge* board, bool isStand);

    State state() const { return state_; }
    bool isIdle() const { return state_ == State::StandIdle || state_ == State::RestIdle; }

    // Setting it poses the tower.
    float currentAngle() const { return currentAngle_; }
    void setCurrentAngle(float angle);

    bool isThereObstacleAtCurrentDirection() const { return maxFallingAngleBeforeObstacle_ < RestAngle; }
    bool isThereObstacleAtStandingPosition() const { return maxStandingAngleBeforeObstacle_ > StandAngle; }

    // How many cubes high the tower will be on the cell when the move under way ends; 0 if not there, or
    // idle.
    int ClaimedHeight(Vec2i cell) const;
    // What keeps it from changing between standing and lying is a tower that is moving itself.
    bool IsBlockedByMovingTower() const;

    // ---- The finger

    void DragTo(Vec2i direction, float angle);
    void EndDrag();

    // ---- Moves that the game makes. Speeds are positive.

    void StandUp(float speed);
    // In `currentFallingDirection`.
    void RestDown(float speed);

    // Another tower hit this one.
    void OnCollide();
    void DebugStop() { state_ = State::StandIdle; }

private:
    // How far the tower can go, and the tower that stops it: null for a hole, the edge or nothing.
    struct Limit {
        float angle;
        TowerView* tower = nullptr;
    };

    void Update() override;
    void StepDrag(float dt);
    void StepFall(float dt);
    void StepBounce(float dt);
    void StepStandUp(float dt);

    bool isLying() const;
    Limit GetMaxFallingAngle() const;
    Limit GetMaxStandingAngle() const;
    void FindLimits();

    void StartFalling();
    void ReportContact(bool firstFrame);
    void Enter(State state);

    TowerView& towerView_;
    const Bounce bounce_;
    ITowerViewToBoardViewBridge* board_ = nullptr;

    State state_ = State::StandIdle;
    float currentAngle_ = StandAngle;
    float speed_ = 0;
    float animationTime_ = 0;  // of the bounce, 0..1

    float maxFallingAngleBeforeObstacle_ = StandAngle;
    float maxStandingAngleBeforeObstacle_ = StandAngle;
    Handle<TowerView> towerObstacle_;

    // What the finger last asked for, and whether a frame has acted on it yet.
    Vec2i dragDirection_{0};
    float dragAngle_ = 0;
    bool isDragFresh_ = false;
    float dragAngleAge_ = 0;  // seconds since it asked for another angle
};

}  // namespace lumbrel
