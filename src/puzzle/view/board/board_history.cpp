/*
 * Keeps the moves as a stack of tower handles, and undoes the newest by playing the opposite
 * animation. An entry doesn't say whether the tower rose or was laid: that is read from
 * SharedData::isRaise() at undo, so it must still be what it was when the move was made.
 */
#include "puzzle/view/board/board_history.h"

#include "core/shared_data.h"
#include "puzzle/view/towers/tower_view.h"

namespace lumbrel {
namespace {

constexpr int kUsualMoves = 20;
constexpr float kUndoSpeed = 150;  // degrees a second

// The tower is where the player moved it, and not on its way back.
bool IsStillInPlace(const TowerView& tower, bool isRaise) {
    using State = TowerViewAnimation::State;
    const State leaving = isRaise ? State::FallingAnimation : State::StandingAnimation;
    const TowerState moved = isRaise ? TowerState::Stand : TowerState::Rest;
    return tower.logicTower()->state == moved && tower.restAnimation.state() != leaving;
}

}  // namespace

BoardHistory::BoardHistory() {
    actions_.reserve(kUsualMoves);
}

void BoardHistory::SaveAction(TowerView& tower) {
    actions_.emplace_back(tower);
}

bool BoardHistory::UndoLastAction() {
    const bool isRaise = SharedData::isRaise();
    while (!isEmpty() && !(actions_.back() && IsStillInPlace(*actions_.back(), isRaise))) actions_.pop_back();
    // With nothing left to undo, the call counts as done, not as waiting.
    if (isEmpty()) return true;

    TowerViewAnimation& animation = actions_.back()->restAnimation;
    // The entry stays on the stack, so a later call can try it again.
    if (animation.IsBlockedByMovingTower()) return false;
    actions_.pop_back();
    if (isRaise) {
        animation.RestDown(kUndoSpeed);
    } else {
        animation.StandUp(kUndoSpeed);
    }
    return true;
}

}  // namespace lumbrel
