/*
 * Drives play as a state machine: requests and board callbacks become events, and NextState turns
 * them into a restart, a hint, a completion or the next board. A new board passes through the same
 * steps each time: the position in SharedData::currentLevel is moved, LoadSubLevel fills the logic
 * board, ApplyVisualSets and ApplyBoardView show it, and the state becomes Playing. Completion
 * animations call back into NextState while they run, so a change of mode or level first calls
 * FinishCompletionSequence. A scenario or a test sub-level replaces the usual choice of the next
 * board.
 */
#include "flow/gameplay/gameplay_state_flow.h"

#include "core/local_save.h"
#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "flow/gameplay/gameplay_view_controller.h"
#include "flow/gameplay/level_complete_animation.h"
#include "flow/gameplay/level_start_animation.h"
#include "flow/tutorials/rotate_board_hand_animation.h"
#include "flow/tutorials/tutorial_flow.h"
#include "puzzle/levels/current_logic_board.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/skins_collection_so.h"
#include "services/game_service/platform_game_service.h"
#include "ui/popups/popup_type.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr float kSignInTimeoutSec = 5;

// In a scenario, later levels than this run on into the next entry without the level's finale.
constexpr int kLastScenarioFinaleLevel = 3;

GameMode CurrentMode() {
    return SharedData::currentLevel.gameMode;
}

// Where the hand shows how to turn the board: level 2 from its second sub-level on, and level 3.
bool TeachesBoardTurn(ModeProgress position) {
    return (position.levelNum == 2 && position.subLevelIndex >= 1) || position.levelNum == 3;
}

void SignInIfOwed() {
    // EndLevel calls this before the position moves on, so the number is that of the level just
    // finished: finishing level 1 does not ask, level 2 may.
    if (SharedData::currentLevel.levelNum <= 1 || !PlatformGameService::instance->isUiLoginNeeded()
        || !LocalSave::gpgAutoConnect()) {
        return;
    }
    UIController::instance->ShowPopupWithTimeout(PopupType::PleaseWait, kSignInTimeoutSec, [] {
        PlatformGameService::instance->TrySignInIfUiIsNeeded(
            [] { UIController::instance->HidePleaseWaitPopup(); });
    });
}

void SaveHereAndInCloud() {
    LocalSave::Save();
    PlatformGameService::instance->SaveGameStateToCloud();
}

}  // namespace

bool GameplayStateFlow::IsPlainPlay() {
    // The loaded flag is tested first, so that instance is not read before the game is loaded.
    return SharedData::isGameLoaded && instance->state_ == State::Playing
           && UIController::instance->atPlainGameplay();
}

// The budget is never below the number of towers. 8 towers at level 30 earn a bonus of 2 less a
// penalty of 1, which makes 9 moves. From level 200 the penalty of 3 cancels even the largest
// bonus.
int GameplayStateFlow::GetMovesForLevel(int towers, int level) {
    const int bonus = (towers >= 5) + (towers >= 8) + (towers >= 13);
    const int penalty = (level >= 30) + (level >= 100) + (level >= 200);
    return towers + std::max(0, bonus - penalty);
}

void GameplayStateFlow::Init() {
    instance = this;
    // The callbacks hold `this`, so this object must live as long as the gameplay view can call
    // them.
    parts_.gameplayView.onSubLevelWon = [this] { OnSubLevelWon(); };
    parts_.gameplayView.onLevelLost = [this] { OnLevelLost(); };
    parts_.gameplayView.onHintEndedUnsolved = [this] { OnHintEndedUnsolved(); };
}

void GameplayStateFlow::StartFlow(GameMode mode) {
    if (mode != GameMode::Tutorial) SharedData::mainTutorialCompleted = true;
    ChangeGameMode(mode, true);
    ShowLoadedLevel();
}

// ---- The state machine

void GameplayStateFlow::SetState(State state) {
    // A kept hint was asked for in the state being left, so each change of state cancels it.
    DropKeptHint();
    state_ = state;
    Log::Info("Gameplay state: {}", Name(state));
}

// Re-entrant: a restart and the completion sequences call back in. The state changes before each call out.
void GameplayStateFlow::NextState(SubState event) {
    Log::Info("NextState from: {}", Name(state_));
    if (event != SubState::Undefined) Log::Info("SubState: {}", Name(event));

    switch (state_) {
    case State::Playing:
        switch (event) {
        case SubState::HintUsed:
            return ApplyHint();
        case SubState::UndoUsed:
            return parts_.gameplayView.Undo();
        case SubState::MovesLost:
            return ShowFailPopup();
        case SubState::SubLevelComplete:
            return EndSubLevel();
        // An event with no case of its own restarts the level while playing; TryRestartLevel
        // relies on this by sending Undefined.
        default:
            return RestartLevel(SubState::Undefined);
        }
    // The event is not looked at here. OnHintEndedUnsolved therefore sets the state directly
    // instead of sending one.
    case State::HintAnimation:
        return EndSubLevel();
    case State::SubLevelEndgingAnimation:
        // Reached from the completion animation and from RestartLevel. The event is passed on so
        // that NextSubLevel can tell a lost level from the rest.
        return progress_.isLastSubLevel() ? EndLevel() : NextSubLevel(event);
    case State::FailPopup:
        return event == SubState::AddExtraMoves ? ContinueWithFullBudget()
                                                : RestartLevel(SubState::LevelLost);
    // SubLevelLoaded lasts from LoadSubLevel until ApplyBoardView, and no event is accepted in
    // that time.
    case State::SubLevelLoaded:
    case State::LevelEnding:
        return Log::Error("Unknown gameplay state");
    }
}

bool GameplayStateFlow::TryWhilePlaying(SubState event) {
    if (state_ != State::Playing) return false;
    NextState(event);
    return true;
}

bool GameplayStateFlow::TryRestartLevel() {
    return TryWhilePlaying(SubState::Undefined);
}

bool GameplayStateFlow::canApplyHint() const {
    // The towers must be at rest. A press that comes too early can be handed to KeepHint.
    return state_ == State::Playing && parts_.gameplayView.boardView().areAllTowersIdle();
}

bool GameplayStateFlow::TryApplyHint() {
    return canApplyHint() && TryWhilePlaying(SubState::HintUsed);
}

bool GameplayStateFlow::TryUndo() {
    // Undo stays in the Playing state, so SetState does not cancel the kept hint and it has to be
    // done here. It is cancelled even when the undo is refused.
    DropKeptHint();
    return TryWhilePlaying(SubState::UndoUsed);
}

void GameplayStateFlow::KeepHint(std::function<void()> press) {
    UIController& ui = *UIController::instance;
    keptHintWatch_.clear();
    // A popup, the skin shop or leaving play withdraws the request, so the hint does not go off
    // later by surprise.
    for (Signal<>* const asked : {&ui.onPopupShown, &ui.onSkinShopShown, &ui.onGameplayExit})
        keptHintWatch_.push_back(asked->Connect([this] { DropKeptHint(); }));

    parts_.gameplayView.boardView().WhenTowersRest([this, press = std::move(press)] {
        // The watch ends before the press, so a popup that the press itself opens does not count
        // as a withdrawal. The screen is checked again because it may have changed while the
        // towers were moving.
        keptHintWatch_.clear();
        if (IsPlainPlay() && UIController::instance->isUncovered(UIController::State::Gameplay)) press();
    });
}

void GameplayStateFlow::DropKeptHint() {
    keptHintWatch_.clear();
    parts_.gameplayView.boardView().DropWaitingRequest();
}

void GameplayStateFlow::AddExtraMoves() {
    // Answers count just while the fail popup is the current state, so a second tap does nothing.
    if (state_ == State::FailPopup) NextState(SubState::AddExtraMoves);
}

void GameplayStateFlow::ApplyFail() {
    if (state_ == State::FailPopup) NextState();
}

// Towers that were already falling still land under the fail popup; the board waits for the answer.
void GameplayStateFlow::OnSubLevelWon() {
    if (state_ == State::Playing || state_ == State::HintAnimation) NextState(SubState::SubLevelComplete);
}

void GameplayStateFlow::OnLevelLost() {
    if (SharedData::isMovesMode()) TryWhilePlaying(SubState::MovesLost);
}

void GameplayStateFlow::OnHintEndedUnsolved() {
    // A hint that does solve the board arrives through OnSubLevelWon instead, and play does not
    // resume.
    if (state_ == State::HintAnimation) SetState(State::Playing);
}

// ---- What the events do

void GameplayStateFlow::ApplyHint() {
    // The state is set before the view starts the hint, because the two callbacks that end a hint
    // test for HintAnimation and could come during the call.
    SetState(State::HintAnimation);
    parts_.gameplayView.ApplyHint();
    onHintApplied();
}

void GameplayStateFlow::ShowFailPopup() {
    SetState(State::FailPopup);
    Sound::Play(SoundType::level_fail, 1, 1);
    if (SharedData::isMovesMode()) UIController::instance->ShowPopup(PopupType::MovesLost);
}

void GameplayStateFlow::ContinueWithFullBudget() {
    SetState(State::Playing);
    SharedData::movesLeft = SharedData::maxMoves;
    // A win that landed under the popup was ignored by OnSubLevelWon, so it is picked up here.
    // Playing has to be set first, since the completion event ends a sub-level only from there.
    if (parts_.gameplayView.boardView().IsWon()) NextState(SubState::SubLevelComplete);
}

void GameplayStateFlow::RestartLevel(SubState event) {
    // Borrows the state of a finished sub-level: with the position set back, NextState then loads
    // and shows the first board by the usual route. The top panel is updated after that, when the
    // new position and moves are known.
    SetState(State::SubLevelEndgingAnimation);
    if (SharedData::isTutorial()) parts_.tutorialFlow.HideImmidiate();
    ClearFinalFigure();
    progress_.RestartLevel();
    UIController::instance->ApplyVisualSet(*parts_.gameplayView.currentVisualSet());
    NextState(event);
    UIController::instance->UpdateTopPanelImmediately();
    Sound::Play(SoundType::level_complete_sublevel, 1, 1);
}

void GameplayStateFlow::EndSubLevel() {
    SetState(State::SubLevelEndgingAnimation);
    onSubLevelComplete();
    StopTutorialsFlow();
    parts_.levelStartAnimation.Stop();

    // Stays true until the sequence calls next. FinishCompletionSequence uses it to tell a
    // sequence still waiting from one that is already moving on.
    isCompletionPending_ = true;
    const auto next = [this] {
        isCompletionPending_ = false;
        NextState();
    };
    const auto done = [this] { OnSubLevelBeganPlay(); };
    const bool scenarioRunsOn = !scenarioLevels_.empty()
                                && SharedData::currentLevel.levelNum > kLastScenarioFinaleLevel
                                && !SharedData::isBonusLevel();
    // The choice affects the animation alone; next still goes to EndLevel after a last sub-level.
    // In a scenario an ordinary level 4 gets the short animation, while level 3 and bonus levels
    // get the finale.
    if (!progress_.isLastSubLevel() || scenarioRunsOn) {
        parts_.levelCompleteAnimation.PlaySubLevelCompleteAnimation(next, done);
    } else {
        parts_.levelCompleteAnimation.PlayLevelCompleteAnimation(next, done);
    }
}

// Left running, it would call back into whatever level is loaded by then, and bring the old one's bar in.
void GameplayStateFlow::FinishCompletionSequence() {
    // A scenario changes the mode from inside the sequence's own callback.
    const bool isMovingOn = state_ == State::SubLevelEndgingAnimation && !isCompletionPending_;
    // The exception holds from the moment next clears the flag until LoadSubLevel sets a new
    // state. A restart passes through the same combination, so it does not jump the sequence
    // either.
    if (!isMovingOn) parts_.levelCompleteAnimation.GotoEnd();
}

void GameplayStateFlow::NextSubLevel(SubState event) {
    const std::optional<CustomScenario::Level> entry = MoveToNextScenarioLevel();
    if (!entry) progress_.NextSubLevel();

    // The order matters: the visual set is read from the board just loaded, and the scenario's
    // extras come after the usual visuals because they override them.
    LoadSubLevel();
    LocalSave::Save();
    ApplyVisualSets();
    ApplyBoardView(false);
    if (entry) ApplyScenarioLevelExtraParams(*entry);
    // After a lost level the start animation gets false; a restart by the player's choice gets
    // true.
    parts_.levelStartAnimation.Play(event != SubState::LevelLost);
}

void GameplayStateFlow::EndLevel() {
    onLevelComplete();
    // A tutorial goes on even from its last level, because NextLevel then returns to the mode
    // played before it.
    if (!progress_.isLastLevel() || SharedData::isTutorial()) {
        SignInIfOwed();
        return NextLevel();
    }
    // At the end of a mode the position still moves and is saved, but no board is loaded: the
    // popup takes over.
    progress_.NextLevel();
    SaveHereAndInCloud();
    UIController::instance->ShowPopup(PopupType::LastLevel);
    onLastLevelComplete();
}

void GameplayStateFlow::NextLevel() {
    const std::optional<CustomScenario::Level> entry = MoveToNextScenarioLevel();
    if (!entry) {
        // Read before the position moves, so the answer is about the level just finished.
        const bool wasTutorial = SharedData::isTutorial();
        progress_.NextLevel();
        if (wasTutorial) {
            progress_.SetGameMode(modeAfterTutorial_);
            UIController::instance->UpdateTutorialElementsVisible();
            UIController::instance->UpdateTopPanelImmediately();
        }
    }

    SaveHereAndInCloud();
    LoadLevel();
    ApplyVisualSets();
    ApplyBoardView(true);
    if (entry) ApplyScenarioLevelExtraParams(*entry);
    parts_.levelStartAnimation.Play(true);
}

void GameplayStateFlow::OnSubLevelBeganPlay() {
    // Time counts from the start of play rather than from loading, so the animation in between is
    // left out.
    SharedData::subLevelStartTime = FrameClock::time();
    SharedData::progress.SetModeReached(CurrentMode());
    onSubLevelBeganPlay();
    UIController::instance->ShowSomethingAtSubLevelBegan();
}

// ---- Going elsewhere

void GameplayStateFlow::ChangeGameMode(GameMode mode, bool updateTopPanel) {
    FinishCompletionSequence();
    // The current mode is not loaded again; ReloadMode does that regardless.
    if (mode != CurrentMode()) ReloadMode(mode, updateTopPanel);
}

void GameplayStateFlow::ReloadMode(GameMode mode, bool updateTopPanel) {
    FinishCompletionSequence();
    Log::Info("ChangeGameMode: {}", Name(mode));
    // The old mode is needed here, so this stands before SetGameMode.
    if (CurrentMode() == GameMode::Tutorial) {
        if (mode != GameMode::Tutorial) SharedData::mainTutorialCompleted = true;
        parts_.tutorialFlow.HideImmidiate();
    }
    progress_.SetGameMode(mode);
    if (CurrentMode() != mode) return;  // it has no levels

    // Loads without showing. The state stays SubLevelLoaded until the caller applies the visuals
    // and the board view, as ShowLoadedLevel does.
    LoadLevel();
    if (updateTopPanel) UIController::instance->UpdateTopPanelImmediately();
}

void GameplayStateFlow::ChangeLevelImmidiate(int newLevel, int subLevelIndex) {
    FinishCompletionSequence();
    HideTutorials();
    parts_.levelStartAnimation.Stop();
    ClearFinalFigure();
    parts_.gameplayView.ClearBoard();
    // The mode is the current one, so a caller that wants another mode has to change it first.
    // LoadSubLevel is used directly, so onLevelBegin is not raised.
    progress_.SetLevel(CurrentMode(), newLevel, subLevelIndex, true);
    LoadSubLevel();
    ShowLoadedLevel();
    UIController::instance->UpdateTopPanelImmediately();
}

void GameplayStateFlow::StartTutorial(GameMode mode) {
    if (!GameModeExt::IsTutorial(mode)) return Log::Error("{}is not tutorial mode", Name(mode));

    FinishCompletionSequence();
    StopTutorialsFlow();
    // Remembered before the change below, after which CurrentMode is the tutorial. NextLevel and
    // BackFromTutorial return to it.
    modeAfterTutorial_ = CurrentMode();
    ClearFinalFigure();
    ChangeGameMode(mode, true);
    ShowLoadedLevel();
    OnSubLevelBeganPlay();
    UIController::instance->UpdateTutorialElementsVisible();
}

void GameplayStateFlow::BackFromTutorial() {
    if (!SharedData::isTutorial()) return;

    FinishCompletionSequence();
    HideTutorials();
    ClearFinalFigure();
    ChangeGameMode(modeAfterTutorial_, true);
    ShowLoadedLevel();
    UIController::instance->UpdateTutorialElementsVisible();
}

// ---- Scripted and test play

void GameplayStateFlow::ApplyScenario(std::vector<CustomScenario::Level> levels) {
    if (levels.empty()) return;
    scenarioLevels_ = std::move(levels);
    // An empty list leaves a running scenario as it is. The first entry is copied, so it does not
    // depend on the stored list during the calls below.
    const CustomScenario::Level first = scenarioLevels_.front();

    // The mode goes first, because ChangeLevelImmidiate sets the level within the current mode.
    ChangeGameMode(first.gameMode, true);
    ChangeLevelImmidiate(first.levelNum, first.subLevelIndex);
    progress_.ApplyScenarioLevel(scenarioLevels_);
    ApplyScenarioLevelExtraParams(first);
    OnSubLevelBeganPlay();
}

std::optional<CustomScenario::Level> GameplayStateFlow::MoveToNextScenarioLevel() {
    // Without a scenario the caller moves the position by the usual progress.
    if (scenarioLevels_.empty()) return std::nullopt;

    // The change of mode moves the position, and the scenario finds its next entry by the position.
    const ModeProgress position = SharedData::currentLevel;
    // Called from within the completion callback, where FinishCompletionSequence leaves the
    // sequence running. The mode's board that this loads is replaced when the caller loads the
    // chosen entry.
    ChangeGameMode(progress_.GetNextScenarioLevel(scenarioLevels_).gameMode, false);
    SharedData::currentLevel = position;
    return progress_.SetNextScenarioLevel(scenarioLevels_);
}

void GameplayStateFlow::ApplyScenarioLevelExtraParams(const CustomScenario::Level& level) {
    // An undefined skin or a missing visual set means that the present one stays.
    if (level.skin != SkinId::Undefined) {
        if (const SkinSO* skin = SkinsCollectionSO::instance->Get(level.skin))
            SkinController::instance->SetSkin(*skin);
    }
    if (level.visualSet) {
        parts_.gameplayView.ApplyVisualSet(*level.visualSet);
        parts_.gameplayView.boardView().ApplyVisualSet(*level.visualSet);
    }
}

void GameplayStateFlow::TestSubLevel(SubLevelSO subLevel, std::optional<ModeProgress> coords) {
    subLevelForTest_ = std::move(subLevel);
    subLevelForTestCoords_ = coords;
    // If play is not in progress the restart is refused, but the sub-level stays stored and the
    // next LoadSubLevel takes it.
    TryRestartLevel();
}

// ---- Loading and showing

void GameplayStateFlow::LoadLevel() {
    // Raised when the position is already that of the new level but its board is not loaded yet.
    onLevelBegin();
    LoadSubLevel();
}

void GameplayStateFlow::LoadSubLevel() {
    if (subLevelForTest_) {
        progress_.NextTestSubLevel(subLevelForTestCoords_);
        parts_.currentLogicBoard.LoadBoard(subLevelForTest_->data);
        UIController::instance->UpdateTopPanelImmediately();
        // Cleared after one use, so the following load returns to the regular levels.
        subLevelForTest_.reset();
    } else {
        parts_.currentLogicBoard.LoadBoard(SharedData::currentLevel);
        if (SharedData::isMovesMode()) {
            // The towers can be counted only once the board is loaded. 5 towers at level 10 give a
            // budget of 6, stored both as the moves left and as the maximum.
            const int towers = static_cast<int>(parts_.currentLogicBoard.board().towers.size());
            SharedData::movesLeft = SharedData::maxMoves =
                GetMovesForLevel(towers, SharedData::currentLevel.levelNum);
        }
    }
    SetState(State::SubLevelLoaded);
}

void GameplayStateFlow::ShowLoadedLevel() {
    ApplyVisualSets();
    ApplyBoardView(true);
    parts_.levelStartAnimation.Play(true);
}

void GameplayStateFlow::ApplyVisualSets() {
    // The view comes first, since the interface takes its set from the view's current one.
    parts_.gameplayView.ApplyVisualSet(parts_.currentLogicBoard.board().visualSetId);
    UIController::instance->ApplyVisualSet(*parts_.gameplayView.currentVisualSet());
}

void GameplayStateFlow::ApplySkin() {
    parts_.gameplayView.ApplySkin();
    ApplyVisualSets();
}

void GameplayStateFlow::ApplyBoardView(bool bestScaleAtStart) {
    // The view is set up before the tutorials, which look at its towers. Playing comes last, so
    // the player's requests are refused until the board stands.
    parts_.gameplayView.SetupBoardView(bestScaleAtStart);
    PlayTutorialsFlow();
    SetState(State::Playing);
}

void GameplayStateFlow::ClearFinalFigure() {
    parts_.gameplayView.ClearFinalFigure();
}

void GameplayStateFlow::PlayTutorialsFlow() {
    if (parts_.gameplayView.boardView().towers.empty()) return;  // a damaged board: nothing to point at

    if (SharedData::isTutorial()) {
        parts_.tutorialFlow.BeginSubLevel();
    } else if (!SharedData::rotateBoardTutorialCompleted && !subLevelForTest_
               && TeachesBoardTurn(SharedData::currentLevel)) {
        parts_.rotateBoardHandAnimation.Play();
    }
}

void GameplayStateFlow::StopTutorialsFlow() {
    parts_.tutorialFlow.EndSubLevel();
    parts_.rotateBoardHandAnimation.Stop();
}

void GameplayStateFlow::HideTutorials() {
    parts_.tutorialFlow.HideImmidiate();
    parts_.rotateBoardHandAnimation.Stop();
}

}  // namespace lumbrel
