/*
 * Builds a view for each tower of a logic board and turns the towers' reports into counts, undo
 * records and win or loss callbacks. Init comes first, then Setup for each board. Update steps the
 * animations, serves undos that had to wait, runs a request that waits for rest, and marks the
 * tiles under moving towers, in that order. SharedData holds the mode, which decides whether
 * standing or resting is the goal state. Questions about a cell are answered from the logic board
 * first and from moving towers second.
 */
#include "puzzle/view/board/board_view.h"

#include <algorithm>

#include "core/shared_data.h"
#include "core/sound/haptic_controller.h"
#include "core/sound/sound.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/board/border.h"
#include "puzzle/view/crystals/board_crystals.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/tower_view_cubes.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/tower_colors_collection_so.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {
namespace {

// Across and into the screen, as the board is shown corner-on.
constexpr float kHalfRoot2 = 0.70710678f;
// These two are of unit length and at right angles, so BestCenter can measure along them and add
// the results back as plain multiples.
constexpr Vec3 diagonalDirA{-kHalfRoot2, 0, -kHalfRoot2};
constexpr Vec3 diagonalDirB{-kHalfRoot2, 0, kHalfRoot2};

constexpr float kFlashHoldTime = 0.1f, kFlashFadeTime = 0.3f;
constexpr float kShakeImpulse = 1.15f, kShakeBackPower = 900, kShakeDamping = 7;

// Degrees a second.
constexpr float kSilentSpeed = 100, kLoudestSpeed = 800;
// The steps of a hint run at 500, 550, 605 and so on. The tenth has about 1179, and from the
// eleventh on the cap of 1200 holds.
constexpr float kFirstHintSpeed = 500, kTopHintSpeed = 1200, kHintSpeedGrowth = 1.1f;
constexpr float kSlowestHumanSpeed = 200, kFastestHumanSpeed = 700;

constexpr float kFeltVolume = 0.1f;
constexpr float kHapticDelay = 0.008f;

struct Impact {
    SoundType sound;
    float lowestPitch, highestPitch;
};
constexpr Impact kLanding{SoundType::tower_movedown_end, 1, 1.06f};
constexpr Impact kStanding{SoundType::tower_moveup_end, 0.95f, 1.02f};

// Only the move that the mode is about is also felt.
void Play(const Impact& impact, float speed, bool isGoalMove) {
    // A speed of 450 gives (450 - 100) / 700 = 0.5. The haptic threshold of 0.1 is passed above
    // 170 degrees a second.
    const float volume = InverseLerp(kSilentSpeed, kLoudestSpeed, speed);
    Sound::Play(impact.sound, volume, Random::shared().Range(impact.lowestPitch, impact.highestPitch));
    if (isGoalMove && volume > kFeltVolume)
        HapticController::ImpactFeedback(HapticFeedback::Style::Light, kHapticDelay);
}

TowerState GoalState() {
    return SharedData::isRaise() ? TowerState::Stand : TowerState::Rest;
}

void Notify(const std::function<void()>& callback) {
    if (callback) callback();
}

}  // namespace

BoardView::BoardView(Parts parts)
    : boardTiles(parts.boardTiles),
      border(parts.border),
      crystals(parts.crystals),
      towersContainer(parts.towersContainer),
      centeringContainer_(parts.centeringContainer),
      allTowerColors_(parts.allTowerColors),
      towerTemplate_(std::move(parts.towerTemplate)) {}

// ---- Boards come and go

void BoardView::Init() {
    crystals.Init();
    boardTiles.Init();
    border.Init();

    const auto borderAlpha = [this](float alpha) {
        return Anims::FloatTween([this] { return border.alpha(); }, alpha,
                                 [this](float a) { border.setAlpha(a); });
    };
    // The flash switches the border object on by itself, because Setup leaves it inactive.
    borderAnim_.Add(Anims::SetActive(border, true) + borderAlpha(1) + Anims::Pause(kFlashHoldTime)
                    + borderAlpha(0).SetDuration(kFlashFadeTime));
    shakeAnim_.Add(Anims::ShakeLocalPosition(*this, Vec3(0), kShakeBackPower, kShakeDamping));
}

void BoardView::Setup(Board& board, const VisualSetSO& visualSet) {
    // Both refusals come before anything is changed, so the board and the counts of the last
    // set-up stay as they were.
    if (!towers.empty()) return Log::Error("Board is not cleared");
    if (board.towers.empty()) return Log::Error("SubLevel is empty");

    SharedData::totalTowers = static_cast<int>(board.towers.size());
    SharedData::numRestTowers = 0;
    boardHistory_.Clear();
    board_ = &board;

    ApplyVisualSet(visualSet);
    boardTiles.UpdateTiles(board.grid);
    for (const TowerPtr& tower : board.towers) AddTower(tower, visualSet);
    // The outline has to be remade before BestCenter runs, which reads its points.
    border.RemakeBorder(board.grid);
    border.object().setActive(false);

    localCenterOfFloor_ = BestCenter();
    centeringContainer_.setLocalPosition(-localCenterOfFloor_);
    crystals.AddCrystalsView(board);
    // Pushes the present opacity, or 0 for an invisible board, to the towers just made.
    setOpacity(opacity_);

    lastActionTime_ = FrameClock::time();
    SharedData::anythingWasTouchedAtLevel = false;
}

void BoardView::AddTower(const TowerPtr& tower, const VisualSetSO& visualSet) {
    // Taken before the new view is appended, so it is also the view's place in the list. Hint
    // steps find their view by the logic tower's index and rely on this order.
    const std::size_t index = towers.size();
    const TowerColorsSO* main = nullptr;
    const TowerColorsSO* wrapper = nullptr;
    if (SkinController::instance->isSkinApplicableAtLevel()) {
        const auto looks = SkinController::instance->GetTowersForVisualSet(visualSet);
        main = &looks[index % looks.size()];
    } else {
        main = allTowerColors_.Get(tower->colorId);
        const std::vector<TowerColorId>& wrappers = visualSet.data.towerWrappers;
        // Wrappers are dealt out in turn: with three of them, the tower at index 4 gets the one at
        // index 1. Without any, the tower is given a null wrapper.
        if (!wrappers.empty()) wrapper = allTowerColors_.Get(wrappers[index % wrappers.size()]);
    }

    TowerView& view = towerTemplate_(towersContainer);
    view.Init({.tower = tower,
               .mainColors = main ? *main : allTowerColors_.towerColors.at(0),
               .wrapperColors = wrapper,
               .isStand = tower->state == TowerState::Stand,
               .board = *this});
    towers.emplace_back(view);
}

// The boards of one level share their middle, so that their layers stack. A lone one is centred as it looks.
Vec3 BoardView::BestCenter() const {
    const Vec3 middle = Vec3(board_->grid.width(), 0, board_->grid.height()) / 2.0f;
    if (SharedData::totalSubLevelsInLevel > 1 || border.allPoints().empty()) return middle;

    const auto alongDiagonals = [middle](Vec3 point) {
        return Vec2(glm::dot(point - middle, diagonalDirA), glm::dot(point - middle, diagonalDirB));
    };
    // The box starts at a real point of the outline. Starting it at zero would always count the
    // grid's middle in and pull the centre towards it.
    const Vec2 first = alongDiagonals(border.allPoints().front());
    Rect bounds{first, first};
    for (const Vec3 point : border.allPoints()) bounds = bounds.Including(alongDiagonals(point));
    // If the outline reaches from -1 to 3 along the first diagonal, its centre there is 1, and the
    // result lies one unit from the middle in that direction.
    return middle + diagonalDirA * bounds.center().x + diagonalDirB * bounds.center().y;
}

void BoardView::DestroyTowers() {
    // Must come before the unlinking, which empties the list that leads to the views.
    for (const auto& tower : towers) tower->object().Destroy();
    UnlinkTowers();
}

void BoardView::UnlinkTowers() {
    // The steps of a hint look their towers up by index, so it must not play on over an emptied
    // list. The logic board itself stays set, and Update goes on running for it.
    solverAnim_.Stop();
    pendingUndos_ = 0;
    DropWaitingRequest();
    boardHistory_.Clear();
    towers.clear();
}

// ---- Looks

void BoardView::ApplyVisualSet(const VisualSetSO& visualSet) {
    boardTiles.ApplyVisualSet(visualSet);
    border.ApplyVisualSet(visualSet);
    crystals.ApplyVisualSet(visualSet);
}

void BoardView::ApplySkinToTowers(const VisualSetSO& visualSet) {
    const auto looks = SkinController::instance->GetTowersForVisualSet(visualSet);
    // Looks repeat by index: with three of them, the towers at indices 0 and 3 share the first.
    for (std::size_t i = 0; i < towers.size(); ++i) towers[i]->ChangeMainColors(looks[i % looks.size()]);
}

void BoardView::HideBorder() {
    // The flash is stopped first, as it would otherwise write its own alpha again in the next
    // frame.
    borderAnim_.Stop();
    border.setAlpha(0);
}

void BoardView::setOpacity(float opacity) {
    opacity_ = opacity;
    // Only the shown value drops to 0 for an invisible board. The asked one is kept, so a fade can
    // run on unseen and be right when the board comes back.
    const float shown = isVisibile_ ? opacity : 0;
    for (const auto& tower : towers) tower->cubes.setPseudoOpacity(shown);
    boardTiles.opacity = shown;
    crystals.setOpacity(shown);
}

Anim BoardView::OpacityAnim(float target) {
    return Anims::FloatTween([this] { return opacity_; }, target,
                             [this](float opacity) { setOpacity(opacity); });
}

void BoardView::setIsVisibile(bool isVisible) {
    // BoardScale calls this every frame, so the towers, tiles and crystals are touched only when
    // the value really changes.
    if (std::exchange(isVisibile_, isVisible) != isVisible) setOpacity(opacity_);
}

// ---- Frame by frame

void BoardView::Update() {
    if (!board_) return;
    // Without towers the last percentage is kept.
    if (!towers.empty())
        SharedData::subLevelRestPercent = SharedData::isRaise() ? 1 - restFraction() : restFraction();

    EngineAnimPlayer::Update(borderAnim_);
    EngineAnimPlayer::Update(shakeAnim_);
    EngineAnimPlayer::Update(solverAnim_);
    ServeUndos();
    // The request is taken out before it is called, so that it may itself ask for another wait
    // without that one being wiped. Undos are served first because a waiting one counts as not
    // idle.
    if (waitingRequest_ && areAllTowersIdle()) std::exchange(waitingRequest_, nullptr)();
    MarkPaths();
}

float BoardView::restFraction() const {
    // With 3 of 4 towers at rest this is 0.75, which Update reports as 0.25 in a raise level. The
    // lower bound of 1 keeps a board without towers from dividing by zero.
    return static_cast<float>(board_->GetNumRestTowers())
           / static_cast<float>(std::max<std::size_t>(board_->towers.size(), 1));
}

void BoardView::MarkPaths() {
    for (const auto& tower : towers) {
        if (tower->restAnimation.isIdle()) continue;
        for (int k = 1; k <= tower->totalCubes(); ++k) {
            // The cells a tower covers when flat, without the one it stands on: three cubes at (2,
            // 2) falling along (1, 0) give (3, 2), (4, 2) and (5, 2).
            const Vec2i cell = tower->standPosition + k * tower->restAnimation.currentFallingDirection;
            boardTiles.SelectTile(cell);
            const TowerView* const there = GetTowerViewAtPoint(cell);
            if (there && there->restAnimation.isIdle()) return;
        }
    }
}

// ---- Play

void BoardView::DisableTowersInput() {
    // Undos still waiting are given up, or Update would go on moving towers after the input is
    // off.
    pendingUndos_ = 0;
    for (const auto& tower : towers) tower->DisableInput();
}

void BoardView::EnableTowersInput() {
    for (const auto& tower : towers) tower->EnableInput();
}

void BoardView::PauseTowers() {
    for (const auto& tower : towers) tower->restAnimation.setEnabled(false);
}

bool BoardView::IsWon() const {
    return board_ && (SharedData::isRaise() ? board_->IsAllTowersStand() : board_->IsAllTowersRest());
}

bool BoardView::IsLost() const {
    return SharedData::isMovesMode() && SharedData::movesLeft <= 0;
}

bool BoardView::areAllTowersIdle() const {
    // A list without towers counts as idle, so a request made then runs at the next update.
    return pendingUndos_ == 0 && NoOneTowerAtDrag()
           && std::ranges::all_of(towers, [](const auto& tower) { return tower->restAnimation.isIdle(); });
}

bool BoardView::canUndo() const {
    // Only moves into the goal state are recorded, so a tower in that state is what shows that
    // there is something to take back.
    return board_ && std::ranges::any_of(board_->towers, [](const TowerPtr& tower) {
               return tower->state == GoalState();
           });
}

void BoardView::WhenTowersRest(std::function<void()> request) {
    waitingRequest_ = std::move(request);
}

void BoardView::Undo() {
    // The undo will set towers moving again, so whatever waited for them to rest is off.
    DropWaitingRequest();
    ++pendingUndos_;
    ServeUndos();
}

void BoardView::ServeUndos() {
    // A held tower or a playing hint discards all waiting undos. Otherwise they are taken back one
    // by one until the history refuses, and the rest stay counted for the next frame.
    if (!CanStartDrag()) pendingUndos_ = 0;
    while (pendingUndos_ > 0 && boardHistory_.UndoLastAction()) --pendingUndos_;
}

// ---- The hint

void BoardView::Solve() {
    Sound::Play(SoundType::gui_hint_apply);
    const std::optional<Solver::Solution> solution = FindSolution();
    if (!solution) return Notify(onHintFailed);

    Anim steps = Anims::Sequence();
    float speed = kFirstHintSpeed;
    for (const Solver::Solution::Step& step : solution->steps) {
        const Handle<TowerView> tower = towers.at(step.tower->index);
        // The step is captured by copy because the solution is gone by the time the sequence
        // plays. Each step starts only after the tower before it is idle again.
        steps = steps + Anims::Call([this, step, speed] { StartStep(step, speed); })
                + Anims::Until([tower] { return tower->restAnimation.isIdle(); });
        speed = std::min(kTopHintSpeed, speed * kHintSpeedGrowth);
    }
    // A win is reported by the last tower's state change, so only the lack of one is left to tell
    // here.
    solverAnim_ = AnimPlayer(steps + Anims::Call([this] {
                                 if (!IsWon()) Notify(onHintFailed);
                             }));
    solverAnim_.Play();
}

std::optional<Solver::Solution> BoardView::FindSolution() const {
    if (towers.empty()) return std::nullopt;
    return SharedData::isRaise() ? Solver::GetRaiseUpSolution(*board_) : Solver::GetSolution(*board_);
}

void BoardView::StartStep(const Solver::Solution::Step& step, float speed) {
    TowerViewAnimation& animation = towers.at(step.tower->index)->restAnimation;
    if (step.state == TowerState::Stand) return animation.StandUp(speed);
    // The direction goes to both the view and the logic tower, and before the fall starts. A step
    // that stands a tower up needs none and has returned above.
    animation.currentFallingDirection = step.tower->currentRestDirection = step.direction;
    animation.RestDown(speed);
}

void BoardView::SolveImmidiately() {
    // A copy: the report that wins the board takes the views away.
    for (const auto& tower : std::vector(towers)) {
        if (towers.empty()) return;
        TowerViewAnimation& animation = tower->restAnimation;
        animation.currentFallingDirection = tower->logicTower()->inititalRestDirection;
        animation.setCurrentAngle(TowerViewAnimation::RestAngle);
        // No animation runs here, so the change is announced by hand, after the direction and the
        // angle are in place for the listeners.
        animation.onStateChanged(TowerViewAnimation::State::RestIdle);
    }
}

void BoardView::MakeStepLikeHuman() {
    // The solver reads the logic towers, so they first take over the directions that their views
    // have now.
    for (const auto& tower : towers)
        tower->logicTower()->currentRestDirection = tower->restAnimation.currentFallingDirection;
    const std::optional<Solver::Solution> solution = FindSolution();
    // An empty solution means that no step is left to make.
    if (!solution || solution->steps.empty()) return;
    StartStep(solution->steps.front(), Random::shared().Range(kSlowestHumanSpeed, kFastestHumanSpeed));
}

// ---- For the towers

bool BoardView::NoOneTowerAtDrag() const {
    return std::ranges::none_of(towers, [](const auto& tower) { return tower->input.isOnDrag(); });
}

void BoardView::OnTowerStateChanged(TowerView& tower, bool logicStateChanged) {
    // Reports that leave the logic tower's state alone must not cost a move or enter the history.
    if (!logicStateChanged) return;

    const Tower& logic = *tower.logicTower();
    crystals.OnTowerStateChanged(logic);
    SharedData::numRestTowers = board_->GetNumRestTowers();
    if (logic.state == GoalState()) boardHistory_.SaveAction(tower);
    // A move is spent when a tower comes to rest; standing one up is free.
    if (SharedData::isMovesMode() && logic.state == TowerState::Rest) --SharedData::movesLeft;
    lastActionTime_ = FrameClock::time();

    // The win is tested before the loss, so a last move that solves the board counts as solved
    // even with no moves left.
    if (IsWon()) {
        Notify(onSolved);
    } else if (IsLost()) {
        // Cleared so that Update does not take moves back on a board already lost.
        pendingUndos_ = 0;
        Notify(onLost);
    }
}

void BoardView::OnBorderCollide(TowerView&, bool firstFrame) {
    // Asked for in every frame of contact, while the jolt with its sound and the count of a
    // mistake comes only in the first.
    borderAnim_.Play();
    if (firstFrame) Jolt();
}

void BoardView::OnTowerToTowerCollide(TowerView&, TowerView&, bool firstFrame) {
    if (firstFrame) Jolt();
}

void BoardView::Jolt() {
    // The kick is to the left in world space, but the shake moves the local position, so it is
    // turned into the parent's space. Normalizing gives it the same strength at any length that
    // yields.
    shakeAnim_.currentAnim().SetImpulse(Normalized(object().parent()->InverseTransformDirection(-kRight))
                                        * kShakeImpulse);
    // A jolt that interrupts another starts from the rest position, so offsets do not add up.
    object().setLocalPosition(Vec3(0));
    shakeAnim_.Play();
    Sound::Play(SoundType::tower_movedown_fail_touchtower);
    onMistake();
}

void BoardView::OnTilesCollide(TowerView&, float speed) {
    Play(kLanding, speed, !SharedData::isRaise());
    onTowerMoved();
}

void BoardView::OnTowerStand(TowerView&, float speed) {
    // The sign is turned because Play expects a positive speed, and a rising tower reports a
    // negative one.
    Play(kStanding, -speed, SharedData::isRaise());
    onTowerMoved();
}

TowerView* BoardView::ClaimantOf(Vec2i point) const {
    for (const auto& tower : towers) {
        if (tower->restAnimation.ClaimedHeight(point) > 0) return tower.get();
    }
    return nullptr;
}

int BoardView::GetCellHeight(Vec2i point) const {
    const int settled = board_->GetCellHeight(point);
    // Moving towers are asked only about a cell that is empty in the logic board, so a settled
    // height always wins over a claimed one.
    const TowerView* const claimant = settled == 0 ? ClaimantOf(point) : nullptr;
    return claimant ? claimant->restAnimation.ClaimedHeight(point) : settled;
}

TowerView* BoardView::GetTowerViewAtPoint(Vec2i point) const {
    const Tower* const logic = board_->GetTowerAtPoint(point);
    // No settled tower is there, so the answer is the moving tower that claims the cell, or null.
    if (!logic) return ClaimantOf(point);
    for (const auto& tower : towers) {
        // Matched by identity, not by content: each view holds the very tower object of the board
        // it was set up with.
        if (tower->logicTower().get() == logic) return tower.get();
    }
    Log::Error("No one towerview match logictower");
    return nullptr;
}

}  // namespace lumbrel
