/*
 * Moves a tower by stepping one angle per frame, with the state choosing the step. A drag or a
 * game move computes the limits with FindLimits, then picks a state through Enter, which notifies
 * the view. The limits form a window that every step clamps to, and a limit short of upright or
 * flat is also how an obstacle is recognised. Blocked falls bounce back upright, and blocked rises
 * drop back down. The logic tower's last settled state decides which way is checked.
 */
#include "puzzle/view/towers/tower_view_animation.h"

#include "engine/os/frame_clock.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/tower_view_color_tweens.h"
#include "puzzle/view/view_utils.h"

namespace lumbrel {
namespace {

// The tower turns about a line this far from its axis and sinks this much on the way, in cells. That brings
// its cubes down on the middles of their tiles.
constexpr float kPivotOffset = 0.55f;
constexpr float kSinkDepth = 0.1f;

// Degrees. A tower that leans more has to come back before it can take another direction.
constexpr float kUprightEnough = 1;
// Degrees a second. A tower released while rising faster is on its way up.
constexpr float kLiftingSpeed = -1;
// Seconds. A mouse comes to a stop before its button is let go, so a lift outlasts the motion by this much.
constexpr float kLiftGrace = 0.35f;

// The angle at which a tower meets an obstacle that is `distance` from its pivot, all in cells.
float ContactAngle(float towerHeight, float distance, float obstacleHeight) {
    // If the tower is long enough to reach the obstacle's top edge, its side meets that edge;
    // otherwise its own end hits the obstacle's face. Height 2 at distance 1.1: an obstacle of 1
    // gives atan(1.1), about 48 degrees, and one of 3 gives asin(0.55), about 33.
    const bool reachesTopEdge = std::hypot(distance, obstacleHeight) <= towerHeight;
    return kRadToDeg
           * (reachesTopEdge ? std::atan(distance / obstacleHeight) : std::asin(distance / towerHeight));
}

}  // namespace

void TowerViewAnimation::Init(ITowerViewToBoardViewBridge* board, bool isStand) {
    board_ = board;
    state_ = isStand ? State::StandIdle : State::RestIdle;
    speed_ = 0;
    if (!isStand) {
        if (const TowerPtr& tower = towerView_.logicTower())
            currentFallingDirection = tower->currentRestDirection;
        // The field starts at 0, and anything below 90 reads as an obstacle in the falling
        // direction.
        maxFallingAngleBeforeObstacle_ = RestAngle;
    }
    setCurrentAngle(isStand ? StandAngle : RestAngle);
}

void TowerViewAnimation::setCurrentAngle(float angle) {
    currentAngle_ = std::clamp(angle, -RestAngle, RestAngle);

    const Vec3 direction = ViewUtils::LogicToWorldVector(currentFallingDirection);
    const Quat lean = AngleAxis(std::abs(currentAngle_), glm::cross(kUp, direction));
    const Vec3 toPivot = direction * (Sign(currentAngle_) * kPivotOffset);
    const Vec3 sink = kUp * (kSinkDepth * currentAngle_ / RestAngle);
    object().setLocalRotation(lean);
    // Rotation alone would turn the tower about its foot, so the shift keeps the pivot line in
    // place. Lying flat, the origin ends 0.55 out from the stand point and 0.55 - 0.1 = 0.45 up.
    object().setLocalPosition(ViewUtils::LogicToWorldPoint(towerView_.standPosition) + toPivot
                              - lean * toPivot - sink);
}

// ---- Obstacles

bool TowerViewAnimation::isLying() const {
    // This is the last settled state and not the angle: a lying tower lifted to 20 degrees still
    // counts as lying.
    return towerView_.logicTower()->state == TowerState::Rest;
}

int TowerViewAnimation::ClaimedHeight(Vec2i cell) const {
    const bool willStand = state_ == State::StandingAnimation && !isThereObstacleAtStandingPosition();
    // A blocked fall or rise claims nothing, because the tower will return to cells it already
    // holds.
    if (state_ != State::FallingAnimation && !willStand) return 0;

    // A copy is posed as it will settle, so the real logic tower stays untouched.
    Tower settled = *towerView_.logicTower();
    settled.state = willStand ? TowerState::Stand : TowerState::Rest;
    settled.currentRestDirection = currentFallingDirection;
    if (!settled.Occupies(cell)) return 0;
    return willStand ? settled.height : 1;
}

bool TowerViewAnimation::IsBlockedByMovingTower() const {
    // Works out the limit afresh, since the stored one may date from an earlier motion.
    const TowerView* const obstacle = (isLying() ? GetMaxStandingAngle() : GetMaxFallingAngle()).tower;
    return obstacle && !obstacle->restAnimation.isIdle();
}

TowerViewAnimation::Limit TowerViewAnimation::GetMaxFallingAngle() const {
    // Without a direction every k would give the stand cell itself, so the tower is held upright.
    if (currentFallingDirection == Vec2i(0)) return {StandAngle};

    const int height = towerView_.logicTower()->height;
    Limit limit{RestAngle};
    for (int k = 1; k <= height; ++k) {
        const Vec2i cell = towerView_.standPosition + k * currentFallingDirection;
        const int cellHeight = board_->GetCellHeight(cell);
        if (cellHeight == 0) continue;
        TowerView* const obstacle = board_->GetTowerViewAtPoint(cell);
        // The board may answer with this tower itself, which cannot block its own way.
        if (obstacle == &towerView_) continue;

        // The first cell is 0.1 away and the second 1.1. With k at most height, the distance stays
        // below the height, which keeps asin in range.
        const float distance = static_cast<float>(k - 1) + 2 * TowerSizeMargin;
        const float angle = ContactAngle(height, distance, cellHeight < 0 ? BorderHeight : cellHeight);
        // The search can't stop at the first obstacle. For a tower of 3, a single cube at k = 2
        // allows about 48 degrees, but a hole at k = 3 only asin(2.1 / 3), about 44.
        if (angle < limit.angle) limit = {angle, obstacle};
    }
    return limit;
}

TowerViewAnimation::Limit TowerViewAnimation::GetMaxStandingAngle() const {
    TowerView* const obstacle = board_->GetTowerViewAtPoint(towerView_.standPosition);
    if (!obstacle || obstacle == &towerView_) return {StandAngle};
    // Another tower has taken the stand cell, so this one can rise only from 90 to 85.
    return {StandingToObstacleMaxAngle, obstacle};
}

// A tower keeps the cells of its logic state until it settles, so only the other way can be blocked.
void TowerViewAnimation::FindLimits() {
    const Limit limit = isLying() ? GetMaxStandingAngle() : GetMaxFallingAngle();
    // A standing tower gets the window from 0 to its falling limit, a lying one from 0 or 85 to
    // 90.
    maxStandingAngleBeforeObstacle_ = isLying() ? limit.angle : StandAngle;
    maxFallingAngleBeforeObstacle_ = isLying() ? RestAngle : limit.angle;
    towerObstacle_ = limit.tower;
}

void TowerViewAnimation::ReportContact(bool firstFrame) {
    if (!towerObstacle_) return board_->OnBorderCollide(towerView_, firstFrame);
    board_->OnTowerToTowerCollide(towerView_, *towerObstacle_, firstFrame);
    // Runs on each frame of contact, not only the first.
    towerObstacle_->restAnimation.OnCollide();
}

void TowerViewAnimation::OnCollide() {
    towerView_.colorTweens.PlayOnCollideTween();
}

// ---- Starting a motion

void TowerViewAnimation::DragTo(Vec2i direction, float angle) {
    // Must come before Enter, as it tests for the old state to restart the age on a new drag.
    if (state_ != State::Drag || angle != dragAngle_) dragAngleAge_ = 0;
    if (state_ != State::Drag) {
        Enter(State::Drag);
        speed_ = 0;
    }
    dragDirection_ = direction;
    dragAngle_ = angle;
    isDragFresh_ = true;
}

void TowerViewAnimation::EndDrag() {
    // On a slow frame a whole flick can arrive at once. It counts as it would over several.
    if (state_ == State::Drag && isDragFresh_) StepDrag(FrameClock::deltaTime());

    FindLimits();
    // The last test covers obstacles so near that the tower can never lean past 7 degrees, such as
    // a single cube next to it at about 5.7. The tower then knocks against it and bounces.
    const bool topples = speed_ > MaxDragSpeedToFall || currentAngle_ > MaxDragAngleToFall
                         || maxFallingAngleBeforeObstacle_ <= MaxDragAngleToFall;
    const bool isBeingLifted =
        speed_ < kLiftingSpeed || (state_ == State::Drag && isLying() && dragAngleAge_ < kLiftGrace);
    // With its stand cell taken the tower can only go back down, even while being lifted.
    if ((topples && !isBeingLifted) || isThereObstacleAtStandingPosition()) {
        StartFalling();
    } else {
        Enter(State::StandingAnimation);
    }
}

void TowerViewAnimation::StandUp(float speed) {
    speed_ = -speed;
    FindLimits();
    // Entered even if the stand cell is taken: StepStandUp then turns the tower back at 85
    // degrees.
    Enter(State::StandingAnimation);
}

void TowerViewAnimation::RestDown(float speed) {
    speed_ = speed;
    FindLimits();
    StartFalling();
}

void TowerViewAnimation::StartFalling() {
    Enter(isThereObstacleAtCurrentDirection() ? State::ObstacleFallingAnimation : State::FallingAnimation);
}

void TowerViewAnimation::Enter(State state) {
    // Set before the callback, so that code called from it already sees the new state.
    state_ = state;
    if (onStateChanged) onStateChanged(state);
}

// ---- Frame by frame

void TowerViewAnimation::Update() {
    const float dt = FrameClock::deltaTime();
    switch (state_) {
    case State::Drag:
        return StepDrag(dt);
    case State::FallingAnimation:
    case State::ObstacleFallingAnimation:
        return StepFall(dt);
    case State::ObstacleStandingAnimation:
        return StepBounce(dt);
    case State::StandingAnimation:
        return StepStandUp(dt);
    case State::StandIdle:
    case State::RestIdle:
        return;
    }
}

void TowerViewAnimation::StepDrag(float dt) {
    isDragFresh_ = false;
    dragAngleAge_ += dt;
    const float before = currentAngle_;

    float target = dragAngle_;
    if (!isLying() && dragDirection_ != currentFallingDirection) {
        // Switching at 30 degrees would make the tower jump to another side. It is brought towards
        // 0 first, and at 1 degree or less takes the new direction.
        if (before > kUprightEnough) {
            target = StandAngle;
        } else {
            currentFallingDirection = towerView_.logicTower()->currentRestDirection = dragDirection_;
        }
    }
    // Every frame: the towers around may still be moving.
    FindLimits();
    const auto withinLimits = [this](float angle) {
        return std::clamp(angle, maxStandingAngleBeforeObstacle_, maxFallingAngleBeforeObstacle_);
    };
    target = withinLimits(target);

    const float step = DragTweenSpeed * dt;
    // Lerp alone would only creep up on the target; the constant part of MoveTowards lets it
    // arrive exactly, which the equality tests below need. At dt 0.02 the step is 0.34, so 0
    // towards 30 gives 10.2 and then 10.54.
    setCurrentAngle(withinLimits(MoveTowards(Lerp(before, target, step), target, step)));
    // Measured after clamping, so a tower held against an obstacle has speed 0 however hard the
    // finger pulls.
    speed_ = (currentAngle_ - before) / dt;

    if (isThereObstacleAtCurrentDirection() && currentAngle_ == maxFallingAngleBeforeObstacle_) {
        ReportContact(before < currentAngle_);
    } else if (isThereObstacleAtStandingPosition() && currentAngle_ == maxStandingAngleBeforeObstacle_) {
        ReportContact(before > currentAngle_);
    }
}

void TowerViewAnimation::StepFall(float dt) {
    // The tower in the way may have left by now.
    if (state_ == State::ObstacleFallingAnimation) {
        FindLimits();
        // The limit is 90 again by now, so the fall goes on to the ground.
        if (!isThereObstacleAtCurrentDirection()) Enter(State::FallingAnimation);
    }

    const float before = currentAngle_;
    const float limit = maxFallingAngleBeforeObstacle_;
    const float angle = before + speed_ * dt;
    // Gravity grows with the lean: 1800 * 0.3 = 540 degrees per second squared upright, and 1800 *
    // 1.3 = 2340 near the ground.
    speed_ += dt * GravityPower * (before / RestAngle + GravityAtAngleMultiplier);
    setCurrentAngle(std::clamp(angle, maxStandingAngleBeforeObstacle_, limit));
    if (angle < limit) return;

    if (state_ == State::ObstacleFallingAnimation) {
        animationTime_ = 0;
        // A tower already pressed against the obstacle reported the contact during the drag.
        if (before < limit) ReportContact(true);
        Enter(State::ObstacleStandingAnimation);
    } else {
        Enter(State::RestIdle);
        // The board hears of the settled state first and of the landing second.
        board_->OnTilesCollide(towerView_, std::exchange(speed_, 0.0f));
    }
}

void TowerViewAnimation::StepBounce(float dt) {
    speed_ = 0;
    animationTime_ += dt / bounce_.obstacleStandingAnimationTime;
    if (animationTime_ < 1) {
        // The falling limit is left alone during the bounce, so it serves as the starting angle:
        // from 48 degrees, a curve value of 0.25 gives 36.
        return setCurrentAngle(maxFallingAngleBeforeObstacle_
                               * (1 - bounce_.obstacleStandingCurve.Evaluate(animationTime_)));
    }
    setCurrentAngle(StandAngle);
    // The logic tower was standing all along, so this settles without a change, and OnTowerStand
    // is not called.
    Enter(State::StandIdle);
}

void TowerViewAnimation::StepStandUp(float dt) {
    const float angle = currentAngle_ + speed_ * dt;
    // The pull is constant on the way up. From 90 degrees at speed 0 the tower needs about a third
    // of a second.
    speed_ -= GravityPower * dt;
    setCurrentAngle(std::clamp(angle, maxStandingAngleBeforeObstacle_, maxFallingAngleBeforeObstacle_));
    if (angle > maxStandingAngleBeforeObstacle_) return;

    if (isThereObstacleAtStandingPosition()) {
        ReportContact(true);
        // The tower is still lying in logic, so its falling limit is 90 and it drops flat again.
        RestDown(0);
    } else {
        Enter(State::StandIdle);
        board_->OnTowerStand(towerView_, speed_);
    }
}

}  // namespace lumbrel
