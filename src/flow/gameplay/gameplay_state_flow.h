// The state machine of play. It loads sub-levels, reacts to a solved or lost board, runs hints, moves the
// position on and saves. It never polls: it moves only when a call or a callback reaches it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/game_mode.h"
#include "engine/scene/component.h"
#include "puzzle/levels/custom_scenario.h"
#include "puzzle/levels/levels_progress_controller.h"
#include "puzzle/logic/sub_level_so.h"

namespace lumbrel {

class CurrentLogicBoard;
class GameplayViewController;
class LevelCompleteAnimation;
class LevelStartAnimation;
class RotateBoardHandAnimation;
class TutorialFlow;

class GameplayStateFlow final : public Component {
public:
    LUMBREL_NESTED_ENUM(State, int, SubLevelLoaded, Playing, HintAnimation, SubLevelEndgingAnimation,
                        LevelEnding, FailPopup);
    LUMBREL_NESTED_ENUM(SubState, int, Undefined, SubLevelComplete, LevelLost, HintUsed, UndoUsed, MovesLost,
                        AddExtraMoves);

    struct Parts {
        TutorialFlow& tutorialFlow;
        CurrentLogicBoard& currentLogicBoard;
        GameplayViewController& gameplayView;
        LevelCompleteAnimation& levelCompleteAnimation;
        LevelStartAnimation& levelStartAnimation;
        RotateBoardHandAnimation& rotateBoardHandAnimation;
    };

    // Null until Init, in the sixth loading step.
    static inline GameplayStateFlow* instance = nullptr;

    explicit GameplayStateFlow(const Parts& parts) : parts_(parts) {}

    Signal<> onLevelBegin;
    Signal<> onLevelComplete;
    Signal<> onLastLevelComplete;
    Signal<> onSubLevelBeganPlay;
    Signal<> onSubLevelComplete;
    Signal<> onHintApplied;

    State state() const { return state_; }

    // The player is at the board: Playing, with nothing over it and no transition under way.
    static bool IsPlainPlay();

    // A board is solved, and its completion sequence has yet to credit it.
    bool isCompletionPending() const { return isCompletionPending_; }

    // Playing, with every tower at rest.
    bool canApplyHint() const;

    void Init();
    void StartFlow(GameMode mode);

    // ---- The player's requests. Each is refused outside Playing.

    bool TryRestartLevel();
    bool TryApplyHint();
    bool TryUndo();
    // A hint asked for while a tower moves: `press` is run once every tower is at rest, if play is still
    // plain then. Anything else asked for meanwhile drops it: a move, an undo, a popup, the shop, a new
    // board or another screen.
    void KeepHint(std::function<void()> press);

    // ---- The two answers to running out of moves. They do nothing outside FailPopup.

    void AddExtraMoves();
    void ApplyFail();

    // ---- Going elsewhere. A completion sequence is first run to its end, which credits its board.

    // Loads the mode's furthest level, unless it is the current mode. The caller applies the board view.
    void ChangeGameMode(GameMode mode, bool updateTopPanel);
    // The same, also for the current mode.
    void ReloadMode(GameMode mode, bool updateTopPanel = true);
    void ChangeLevelImmidiate(int newLevel, int subLevelIndex);
    void StartTutorial(GameMode mode);
    void BackFromTutorial();

    // Plays these positions in a cycle instead of the ordinary order.
    void ApplyScenario(std::vector<CustomScenario::Level> levels);
    // Plays this board in place of the next sub-level to be loaded.
    void TestSubLevel(SubLevelSO subLevel, std::optional<ModeProgress> coords = {});

    // ---- Steps that transitions take

    void OnSubLevelBeganPlay();
    void ApplySkin();
    void ApplyVisualSets();
    void ApplyBoardView(bool bestScaleAtStart);
    void ClearFinalFigure();

    // The Moves budget of a sub-level: never less than a move a tower.
    static int GetMovesForLevel(int towers, int level);

private:
    void SetState(State state);
    void NextState(SubState event = SubState::Undefined);
    bool TryWhilePlaying(SubState event);
    void OnSubLevelWon();
    void OnLevelLost();
    void OnHintEndedUnsolved();
    void DropKeptHint();

    void ApplyHint();
    void ShowFailPopup();
    void ContinueWithFullBudget();
    void RestartLevel(SubState event);
    void EndSubLevel();
    void FinishCompletionSequence();
    void NextSubLevel(SubState event);
    void EndLevel();
    void NextLevel();
    std::optional<CustomScenario::Level> MoveToNextScenarioLevel();
    void ApplyScenarioLevelExtraParams(const CustomScenario::Level& level);

    void LoadLevel();
    void LoadSubLevel();
    void ShowLoadedLevel();
    void PlayTutorialsFlow();
    void StopTutorialsFlow();
    void HideTutorials();

    const Parts parts_;
    LevelsProgressController progress_;
    State state_ = State::SubLevelLoaded;
    bool isCompletionPending_ = false;
    GameMode modeAfterTutorial_ = GameMode::Normal;
    std::vector<CustomScenario::Level> scenarioLevels_;
    std::optional<SubLevelSO> subLevelForTest_;
    std::optional<ModeProgress> subLevelForTestCoords_;
    std::vector<Connection> keptHintWatch_;  // on the interface, while a hint is kept
};

}  // namespace lumbrel
