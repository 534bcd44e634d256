/*
 * Builds its animations once, in the constructor, and replays them: a sub-level's end uses one
 * player, a level's end an interface player beside a figure player. In the expressions, + plays
 * steps in turn and * plays them together. The two sides meet through shared flags: the motions
 * raise the figure signals and the towers' state, the interface waits for them, and
 * boardStartShowingTrigger_ tells the bar and title that the next level is loaded. Callbacks are
 * stored by PrepareBoard and taken out of their members before they run.
 */
#include "flow/gameplay/level_complete_animation.h"

#include "core/shared_data.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/board/final_figure_controller.h"
#include "ui/hud/mode_and_level.h"
#include "ui/hud/ui_elements_visible_controller.h"
#include "ui/levels_bar/levels_bar_controller.h"

namespace lumbrel {
namespace {

using Element = UIElementsVisibleController::Element;
constexpr auto kReason = UIElementsVisibleController::Reason::LevelCompleteAnimation;

// Away for the length of a level's finale.
constexpr Element kPlayElements[] = {Element::UndoButton, Element::GameMenuButton, Element::HintButton,
                                     Element::LockViewButton, Element::Moves};

constexpr float kRaiseTimeScale = 1.4f;

// The new board takes up this share of the old figure's turn, and unwinds it as it drops into place.
constexpr float kInheritedTurn = -0.3f;
constexpr float kBoardDropHeight = 2;

// A scenario is about to jump somewhere else than the level's next sub-level.
bool ScenarioJumps() {
    // False without a scenario, and also when the scenario simply continues with the next
    // sub-level, so the whole bar changes only on a real jump.
    return SharedData::nextScenarioSubLevel
           && *SharedData::nextScenarioSubLevel != SharedData::currentLevel.nextSubLevel();
}

}  // namespace

// The steps capture `this` and read the game's state as they run, since no level is known yet when
// they are built. The raise finale has no tile fade, unlike the other two.
LevelCompleteAnimation::LevelCompleteAnimation(const Parts& parts) : parts_(parts), motions_(parts.board) {
    levelCompleteUIPlayer_.Add(MakeLevelCompleteUIAnimation());
    levelRaiseCompleteUIPlayer_.Add(MakeRaiseLevelCompleteUIAnimation()).timeScale = kRaiseTimeScale;
    oneLayerFinalPlayer_.Add(MakeFinale(motions_.MakeOneLayerAnimation()) * FadeTiles());
    multiLayerFinalPlayer_.Add(MakeFinale(motions_.MakeMultiLayerAnimation()) * FadeTiles());
    raiseModeFinalPlayer_.Add(MakeFinale(motions_.MakeRaiseModeAnimation()));
    subLevelPlayer_.Add(MakeSubLevelCompleteAnimation());
}

std::array<AnimPlayer*, 6> LevelCompleteAnimation::players() {
    return {&levelCompleteUIPlayer_, &levelRaiseCompleteUIPlayer_,
            &oneLayerFinalPlayer_,   &multiLayerFinalPlayer_,
            &subLevelPlayer_,        &raiseModeFinalPlayer_};
}

bool LevelCompleteAnimation::isPlaying() const {
    return isFinalePlaying() || subLevelPlayer_.isPlaying();
}

// Leaves the sub-level player out, so PrepareBoard rushes only a level's finale to its end.
bool LevelCompleteAnimation::isFinalePlaying() const {
    return levelCompleteUIPlayer_.isPlaying() || levelRaiseCompleteUIPlayer_.isPlaying()
           || oneLayerFinalPlayer_.isPlaying() || multiLayerFinalPlayer_.isPlaying()
           || raiseModeFinalPlayer_.isPlaying();
}

void LevelCompleteAnimation::PlaySubLevelCompleteAnimation(Callback nextLevelCallback,
                                                           Callback onAnimationComplete) {
    PrepareBoard(std::move(nextLevelCallback), std::move(onAnimationComplete));
    parts_.board.boardView.boardTiles.opacity = 0;
    subLevelPlayer_.Play();
}

void LevelCompleteAnimation::PlayLevelCompleteAnimation(Callback nextLevelCallback,
                                                        Callback onAnimationComplete) {
    PrepareBoard(std::move(nextLevelCallback), std::move(onAnimationComplete));
    // Must be lowered before the players start: a signal left over from the last finale would
    // satisfy the waits at once and bring the next board in before the figure has risen.
    motions_.figureGoingUpSignal = motions_.figureGoingDownSignal = false;
    // A sub-level animation still running would take the callbacks just stored for this finale.
    subLevelPlayer_.Stop();

    // The choice is made while currentLevel still describes the finished level; the next one is
    // loaded later, from within the animation.
    if (GameModeExt::IsSingleSublevelMode(SharedData::currentLevel.gameMode)) {
        levelRaiseCompleteUIPlayer_.Play();
        raiseModeFinalPlayer_.Play();
    } else {
        levelCompleteUIPlayer_.Play();
        (SharedData::totalSubLevelsInLevel == 1 ? oneLayerFinalPlayer_ : multiLayerFinalPlayer_).Play();
    }
}

// Steps all the players together instead of jumping, so the signals between them pass as in normal
// play. Each wait must be fulfilled by the players themselves, as nothing else runs during this
// loop.
void LevelCompleteAnimation::GotoEnd() {
    while (isPlaying()) Update();
}

void LevelCompleteAnimation::Stop() {
    for (AnimPlayer* player : players()) player->Stop();
}

void LevelCompleteAnimation::Update() {
    for (AnimPlayer* player : players()) EngineAnimPlayer::Update(*player);
}

void LevelCompleteAnimation::PrepareBoard(Callback nextLevelCallback, Callback onAnimationComplete) {
    // A board solved very fast can overtake the last level's finale, whose end would clear the new figure.
    onAnimationComplete_ = nullptr;
    // With the completion callback dropped, the old finale can still load its board if that is
    // pending, but no longer reports it as playable.
    if (isFinalePlaying()) GotoEnd();

    // Stored only after the old finale has ended, which would otherwise have used them up.
    nextLevelCallback_ = std::move(nextLevelCallback);
    onAnimationComplete_ = std::move(onAnimationComplete);
    BoardView& board = parts_.board.boardView;
    board.DisableTowersInput();
    board.HideBorder();
    // LevelStartAnimation::EnableBoard switches the board and its towers' input back on.
    board.setEnabled(false);
    SharedData::subLevelRestPercent = 1;
}

// Runs once for each PrepareBoard. The member is emptied first, so a second call would invoke an
// empty function, which throws.
void LevelCompleteAnimation::LoadNextBoard() {
    std::exchange(nextLevelCallback_, nullptr)();
}

// Tolerates an empty callback, because the sub-level animation reports twice and PrepareBoard may
// have dropped it. Only the first report gets through.
void LevelCompleteAnimation::ReportPlayable() {
    if (const Callback callback = std::exchange(onAnimationComplete_, nullptr)) callback();
}

Anim LevelCompleteAnimation::MakeSubLevelCompleteAnimation() {
    UIElementsVisibleController& hud = parts_.elementsVisible;
    const auto hasLanded = [this] {
        return motions_.towersAnimState == TowersAnimState::FinalFigureInertion;
    };

    // The next board is loaded only when the figure has landed, and the bar and the move counter
    // follow it.
    const Anim nextBoard = Anims::Until(hasLanded) + Anims::Call([this] { LoadNextBoard(); })
                           + parts_.levelsBar.NewSubLevelAnim()
                           + hud.ShowElementAnim(Element::Moves, kReason);
    // Decided when the animation plays: at building time the scenario's next position is not
    // known.
    const Anim scenarioBar = Anims::Dynamic([this, hasLanded] {
        return ScenarioJumps() ? parts_.levelsBar.ChangeWholeBarAnim(hasLanded, 0.3f, 0.5f) : Anims::Empty();
    });
    // The motion reports the board playable by itself; the call at the end covers the case where
    // it has not done so.
    return hud.HideElementAnim(Element::Moves, kReason)
           + motions_.MakeSubLevelAnimation([this] { ReportPlayable(); }) * nextBoard * scenarioBar
           + Anims::Call([this] { ReportPlayable(); });
}

Anim LevelCompleteAnimation::MakeLevelCompleteUIAnimation() {
    LevelsBarController& bar = parts_.levelsBar;
    // * binds tighter than +, so the bar moves on to the next level only when its completion
    // animation has ended and the figure is being hidden.
    const Anim barAndTitle =
        Anims::Until([this] { return motions_.figureGoingUpSignal; })
        + bar.LevelCompleteAnim(0.5f)
              * Anims::Until([this] { return motions_.towersAnimState == TowersAnimState::HidingFigure; })
        + bar.NextLevelAnim([this] { return boardStartShowingTrigger_; }) * UpdateTitleOnTrigger();
    return Anims::Call([this] { boardStartShowingTrigger_ = false; }) * barAndTitle * MakeBoardReturn(0.25f);
}

Anim LevelCompleteAnimation::MakeRaiseLevelCompleteUIAnimation() {
    LevelsBarController& bar = parts_.levelsBar;
    // Here the parentheses let the bar's next-level animation run beside its completion animation,
    // held by the trigger alone, with no wait for the figure to be hidden.
    return Anims::Call([this] { boardStartShowingTrigger_ = false; })
           + (Anims::Until([this] { return motions_.figureGoingUpSignal; }) + bar.LevelCompleteAnim(0.3f))
                 * bar.NextLevelAnim([this] { return boardStartShowingTrigger_; }) * UpdateTitleOnTrigger()
                 * MakeBoardReturn(0);
}

Anim LevelCompleteAnimation::UpdateTitleOnTrigger() {
    // The trigger is raised after the next level is loaded, so the title is not refreshed too
    // early.
    return Anims::Until([this] { return boardStartShowingTrigger_; }) + parts_.modeAndLevel.UpdateTextsAnim();
}

// The buttons go; `delay` seconds after the figure has fallen, the next level's board drops into place.
Anim LevelCompleteAnimation::MakeBoardReturn(float delay) {
    // Capturing this reference in a lambda binds to the view itself, so the steps stay valid after
    // this function returns.
    BoardView& board = parts_.board.boardView;
    const Anim hideHud = Anims::Call([this] {
        for (const Element element : kPlayElements) parts_.elementsVisible.HideElement(element, kReason);
        parts_.elementsVisible.HideElement(Element::SubLevelBar, kReason);
    });
    const Anim showHud = Anims::Call([this] {
        for (const Element element : kPlayElements) parts_.elementsVisible.ShowElement(element, kReason);
    });
    const Anim bringNextBoard = Anims::Call([this, &board] {
        LoadNextBoard();
        // Read before MakeFinale's last step clears the figure. A figure turned by 90 starts the
        // board at -0.3 * 90 = -27, which the rotation below unwinds to zero.
        const float figureTurn = EulerAngles(parts_.board.finalFigure.towersCont.localRotation()).y;
        board.object().setLocalRotation(AngleAxis(kInheritedTurn * figureTurn, kUp));
        parts_.board.boardRotation.ResetInputAngle(true);
        // Raised last, so whoever waits for it finds the new level in place.
        boardStartShowingTrigger_ = true;
    });
    // The board is put at height 2 and falls to 0 in 0.85 s; its turn takes 0.9 s and so ends just
    // after the landing.
    const Anim drop = Anims::LocalY(board, kBoardDropHeight) + Anims::LocalY(board, 0).SetDuration(0.85f);

    return hideHud + Anims::Until([this] { return motions_.figureGoingUpSignal; })
           + Anims::Until([this] { return motions_.figureGoingDownSignal; }) + Anims::Pause(delay)
           + bringNextBoard + Anims::LocalRotation(board, kNoRotation).SetDuration(0.9f) * drop * showHud
           + Anims::Call([this] { ReportPlayable(); });
}

// The board keeps its scale while the figure flies, and the figure is gone afterwards.
Anim LevelCompleteAnimation::MakeFinale(const Anim& motion) {
    return Anims::Call([this] { parts_.boardScale.setEnabled(false); }) + motion + Anims::Call([this] {
               parts_.board.finalFigure.Clear();
               parts_.boardScale.setEnabled(true);
           });
}

Anim LevelCompleteAnimation::FadeTiles() {
    // Refers to the board's own opacity, not a copy, so the tween starts from whatever value it
    // has when played.
    float& opacity = parts_.board.boardView.boardTiles.opacity;
    return Anims::FloatTween([&opacity] { return opacity; }, 0, [&opacity](float value) { opacity = value; })
        .SetDuration(0.2f);
}

}  // namespace lumbrel
