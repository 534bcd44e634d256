// The state of the running game that its parts share: positions, counters and flags.
#pragma once

#include <optional>

#include "core/camera_view_type.h"
#include "core/game_progress.h"
#include "core/skins_progress.h"

namespace lumbrel {

struct SharedData {
    static inline ModeProgress currentLevel;
    static inline std::optional<ModeProgress> nextLevel;  // empty on a mode's last level
    static inline std::optional<ModeProgress> nextBonusLevel;
    static inline std::optional<ModeProgress> previousSubLevel;
    static inline std::optional<ModeProgress> nextScenarioSubLevel;
    static inline GameProgress progress;
    static inline SkinsProgress skins;
    static inline int totalSubLevelsInLevel = 0;
    static inline int nextTotalSubLevelsInLevel = 0;

    // Lifetime totals that only grow, so that two saved games merge by taking the larger of each.
    static inline int crystalsIncome = 0;
    static inline int crystalsExpense = 0;
    static inline int crystalsTouch = 0;
    static inline int skipsIncome = 0;  // hint credits
    static inline int skipsExpense = 0;

    // The sub-level in play.
    static inline int totalTowers = 0;
    static inline int numRestTowers = 0;
    static inline float subLevelRestPercent = 0;  // the share of towers in their goal state, 0..1
    static inline bool anythingWasTouchedAtLevel = false;
    static inline int movesLeft = 0;
    static inline int maxMoves = 0;
    static inline float subLevelStartTime = 0;

    static inline CameraViewType cameraViewType = CameraViewType::DefaultView;
    static inline bool isCameraViewLocked = false;
    static inline bool undoButtonClicked = false;
    static inline bool mainTutorialCompleted = false;
    static inline bool rotateBoardTutorialCompleted = false;
    static inline bool topViewFound = false;
    static inline bool creditsFound = false;
    static inline bool mainMenuFound = false;
    static inline bool skinsShopFound = false;
    static inline bool vibrationOn = true;
    static inline bool isGameLoaded = false;

    static int crystalsTotal() { return crystalsIncome - crystalsExpense; }
    static int totalSkips() { return skipsIncome - skipsExpense; }
    static bool isTutorial() { return GameModeExt::IsTutorial(currentLevel.gameMode); }
    static bool isRaise() { return GameModeExt::IsRaise(currentLevel.gameMode); }
    static bool isMovesMode() { return currentLevel.gameMode == GameMode::Moves; }
    static bool isBonusLevel() { return nextBonusLevel == currentLevel; }
};

}  // namespace lumbrel
