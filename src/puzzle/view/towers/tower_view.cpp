/*
 * Wires one tower together: input callbacks drive the motion, and each state change of the motion
 * comes back through OnStateChanged, which updates the logic tower and the board. Init has to run
 * first, since it sets the board, logic tower and colours that the callbacks use. The cubes are
 * created before they are counted, and counted before they are painted.
 */
#include "puzzle/view/towers/tower_view.h"

#include "core/shared_data.h"
#include "puzzle/view/towers/tower_view_color_tweens.h"
#include "puzzle/view/towers/tower_view_cubes.h"

namespace lumbrel {

using State = TowerViewAnimation::State;

// The colour tweens receive the cubes, so those are added first. The main colours are fetched
// through a function because mainColors_ is still null here and may change later.
TowerView::TowerView(TowerViewInput::Colliders colliders, TowerViewAnimation::Bounce bounce)
    : restAnimation(object().Add<TowerViewAnimation>(*this, std::move(bounce))),
      input(object().Add<TowerViewInput>(*this, colliders)),
      cubes(object().Add<TowerViewCubes>()),
      colorTweens(object().Add<TowerViewColorTweens>(
          cubes, [this]() -> const TowerColorsSO& { return *mainColors_; })) {}

void TowerView::Init(const TowerViewParameters& parameters) {
    board_ = &parameters.board;
    cubes.Init();
    input.canStartDrag = [this] { return board_->CanStartDrag(); };
    input.onStartDrag = [this] { board_->OnTowerTaken(*this); };

    logicTower_ = parameters.tower;
    standPosition = logicTower_->standPosition;
    SetTotalCubes(logicTower_->height);

    mainColors_ = &parameters.mainColors;
    wrappersColors_ = parameters.wrapperColors;
    Show(wrappersColors_ ? *wrappersColors_ : *mainColors_);

    // Poses the tower at once, so standPosition and logicTower_ must already be set.
    restAnimation.Init(board_, parameters.isStand);
    restAnimation.onStateChanged = [this](State state) { OnStateChanged(state); };
    input.dragDirection = restAnimation.currentFallingDirection;
}

void TowerView::InitForLevelEditor(const TowerColorsSO& colors) {
    cubes.Init();
    SetTotalCubes(1);
    ChangeMainColors(colors);
    // A lying idle tower never steps its motion, so the null board is not used.
    restAnimation.Init(nullptr, false);
    cubes.setPseudoOpacity(1);
}

int TowerView::totalCubes() const {
    return cubes.totalCubes();
}

void TowerView::SetTotalCubes(int count) {
    cubes.SetTotalCubes(count);
    input.SetHeight(count);
}

Vec3 TowerView::topFaceWorldPosition() const {
    return object().TransformPoint(kUp * static_cast<float>(totalCubes()));
}

void TowerView::ChangeMainColors(const TowerColorsSO& colors) {
    mainColors_ = &colors;
    // Under a wrapper only the pointer changes; the unwrapping tween picks up the new colours
    // later.
    if (!wrappersColors_) Show(colors);
}

void TowerView::DisableInput() {
    input.Disable();
    // The logic state changes only on settling, so it still holds the last resting pose. Init
    // restores that without calling onStateChanged.
    if (!restAnimation.isIdle()) restAnimation.Init(board_, logicTower_->state == TowerState::Stand);
    restAnimation.setEnabled(false);
}

void TowerView::EnableInput() {
    input.Enable();
    restAnimation.setEnabled(true);
}

void TowerView::OnEnable() {
    input.onDrag = [this](Vec2i direction, float angle) { restAnimation.DragTo(direction, angle); };
    input.onEndDrag = [this] { restAnimation.EndDrag(); };
}

void TowerView::OnDisable() {
    input.onDrag = nullptr;
    input.onEndDrag = nullptr;
}

void TowerView::Show(const TowerColorsSO& colors) {
    cubes.towerColors = &colors;
    cubes.ApplyColors();
}

void TowerView::OnStateChanged(State state) {
    // First, since settling may set up the next board, which starts untouched.
    SharedData::anythingWasTouchedAtLevel = true;

    // The direction is stored as the fall starts, before the tower counts as lying.
    if (state == State::FallingAnimation || state == State::RestIdle) {
        logicTower_->currentRestDirection = restAnimation.currentFallingDirection;
    }
    if (state == State::RestIdle) {
        input.dragDirection = restAnimation.currentFallingDirection;
        Settle(TowerState::Rest);
    } else if (state == State::StandIdle) {
        Settle(TowerState::Stand);
    }
}

void TowerView::Settle(TowerState state) {
    // The new state is stored before the board hears of it. A tower that bounces back upright goes
    // from Stand to Stand: the board is still called, with isChange false.
    const bool isChange = std::exchange(logicTower_->state, state) != state;
    board_->OnTowerStateChanged(*this, isChange);
}

}  // namespace lumbrel
