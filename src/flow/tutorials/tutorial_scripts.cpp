/*
 * The scripts with a hand ask it anew every frame to play or stop, which works because the hand
 * ignores Play while it is busy and Stop while it already fades. The closing line that each of the
 * first two boards shows on stopping stays up through the next board and is hidden by that board's
 * stop, so their text ids must not clash.
 */
#include "flow/tutorials/tutorial_scripts.h"

#include "engine/input/input.h"
#include "engine/os/log.h"
#include "flow/tutorials/tutorial_texts.h"
#include "flow/tutorials/tutorial_tower_laying_animation.h"
#include "lib/anim/anims.h"
#include "puzzle/logic/tower.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/tower_view_animation.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr bool kLay = true;
constexpr bool kRaise = false;
constexpr float kHandPause = 0.5f;

// The player is looking at the board and touching nothing.
bool IsPlayerFree() {
    const UIController& ui = *UIController::instance;
    return !Input::isAnyHeld() && ui.state() == UIController::State::Gameplay && !ui.atPopup();
}

bool IsLying(const TowerView& tower) {
    return tower.logicTower()->state == TowerState::Rest;
}

TowerView& FirstTower() {
    return *BoardView::instance->towers.at(0);
}

// A missing color is logged and answered with the first tower, so the board must have at least
// one.
TowerView& TowerOfColor(TowerColorId color) {
    for (const auto& tower : BoardView::instance->towers) {
        if (tower->logicTower()->colorId == color) return *tower;
    }
    Log::Error("Tutorial: the board has no {} tower", Name(color));
    return FirstTower();
}

}  // namespace

void SubLevel0Tutorial::StartTutorial() {
    isActive_ = true;
    hand_.Play(FirstTower(), kLay, kHandPause);
    // Frees the ids, so that this board can be started again with the same ones.
    texts_.Reset();
    texts_.ShowNext(0, "[Tutorial_A11]", 1);
    texts_.ShowNext(1, "[Tutorial_A12]", 3.3f);
}

void SubLevel0Tutorial::Update() {
    if (!isActive_) return;
    IsPlayerFree() ? hand_.Play(FirstTower(), kLay, kHandPause) : hand_.Stop();
}

void SubLevel0Tutorial::StopTutorial() {
    if (!std::exchange(isActive_, false)) return;
    hand_.Stop();
    texts_.Hide(0);
    texts_.Hide(1);
    texts_.ShowNext(2, "[Tutorial_A21]", 0.3f);
}

void SubLevel1Tutorial::StartTutorial() {
    constexpr float kTimeToTryAlone = 3;
    isActive_ = true;
    // Once this has started, the shorter pause that Update asks for is ignored, so the full 3 s
    // pass unless the hand is stopped.
    PointAtNextTower(kTimeToTryAlone);
    texts_.ShowNext(10, "[Tutorial_A22]", 1);
}

void SubLevel1Tutorial::Update() {
    if (!isActive_) return;
    // When the shown tower lies down, the hand is stopped and forgets it. The following frames ask
    // for the next standing tower, which gets the hand when the fade ends.
    const bool isTowerDone = hand_.tower() && IsLying(*hand_.tower());
    IsPlayerFree() && !isTowerDone ? PointAtNextTower(kHandPause) : hand_.Stop();
}

void SubLevel1Tutorial::PointAtNextTower(float pause) {
    for (const auto& tower : BoardView::instance->towers) {
        if (!IsLying(*tower)) return hand_.Play(*tower, kLay, pause);
    }
}

void SubLevel1Tutorial::StopTutorial() {
    if (!std::exchange(isActive_, false)) return;
    hand_.Stop();
    texts_.Hide(2);
    texts_.Hide(10);
    texts_.ShowNext(11, "[Tutorial_A31]", 0.3f);
}

void SubLevel2Tutorial::StartTutorial() {
    texts_.ShowNext(20, "[Tutorial_A32]", 1);
}

void SubLevel2Tutorial::StopTutorial() {
    texts_.Hide(11);
    texts_.Hide(20);
}

SubLevel3Tutorial::SubLevel3Tutorial(TutorialTowerLayingAnimation& towerLayingAnimation, TutorialTexts& texts)
    : TutorialScript(towerLayingAnimation, texts) {
    constexpr float kNudgeSpeed = 40;  // degrees a second
    const Anim topple = Anims::Call([this] {
        if (!redTower_) return;
        redTower_->restAnimation.currentFallingDirection = MistakeTowerDirection;
        redTower_->restAnimation.RestDown(kNudgeSpeed);
    });
    // The hand and the lines ask whether the tower still lies, so they wait until it has landed.
    const Anim hasSettled = Anims::Until([this] { return !redTower_ || redTower_->restAnimation.isIdle(); });
    // The half second runs alongside the wait for the landing, so it is the least time between the
    // topple and the script taking the hand.
    mistakePlayer_.Add(Anims::Pause(0.1f) + topple + Anims::Pause(0.5f) * hasSettled
                       + Anims::Call([this] { isActive_ = true; }));
}

void SubLevel3Tutorial::StartTutorial() {
    redTower_ = TowerOfColor(TowerColorId::Red0);
    textMessageShown_ = false;
    mistakePlayer_.Play();
    texts_.ShowNext(30, "[Tutorial_A41]", 0.5f);
    texts_.ShowNext(31, "[Tutorial_A42]", 2);
}

void SubLevel3Tutorial::Update() {
    // This comes before the isActive_ check because the player itself sets isActive_ at its end.
    EngineAnimPlayer::Update(mistakePlayer_);
    if (!isActive_ || !redTower_) return;

    const bool isMistaken =
        IsLying(*redTower_) && redTower_->logicTower()->currentRestDirection == MistakeTowerDirection;
    IsPlayerFree() && isMistaken ? hand_.Play(*redTower_, kRaise, kHandPause) : hand_.Stop();

    // The exchange is reached only when the tower is not mistaken, so the lines change once per
    // start, even if it is laid wrong again.
    if (isMistaken || std::exchange(textMessageShown_, true)) return;
    texts_.Hide(30);
    texts_.Hide(31);
    texts_.ShowNext(32, "[Tutorial_A43]", 0.2f);
}

void SubLevel3Tutorial::StopTutorial() {
    isActive_ = false;
    redTower_ = nullptr;
    // Left running, it could set isActive_ again after the stop.
    mistakePlayer_.Stop();
    hand_.Stop();
    for (const int id : {30, 31, 32}) texts_.Hide(id);
}

void RaiseTutorial::StartTutorial() {
    isActive_ = true;
}

void RaiseTutorial::Update() {
    if (!isActive_) return;
    if (!IsPlayerFree() || BoardView::instance->IsWon()) return hand_.Stop();

    TowerView& blue = TowerOfColor(TowerColorId::Blue7);
    TowerView& target = IsLying(blue) ? blue : TowerOfColor(TowerColorId::Red0);
    // On a change of target a visible hand fades first; Play is ignored until it is idle, and a
    // later frame brings it to the new tower.
    if (currentTower_ != &target) {
        currentTower_ = target;
        hand_.Stop();
    }
    hand_.Play(target, kRaise, kHandPause);
}

void RaiseTutorial::StopTutorial() {
    isActive_ = false;
    hand_.Stop();
}

}  // namespace lumbrel
