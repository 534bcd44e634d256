/*
 * Changes the shared position and the values that depend on it. SetLevel does the full job: it
 * settles the level, refreshes the sub-level total, moves, then works out the next bonus level and
 * next level. NextSubLevel only moves within the level, relying on the total that SetLevel left.
 * The scenario methods find their place in the list from the current position and go through
 * SetLevel as well.
 */
#include "puzzle/levels/levels_progress_controller.h"

#include <algorithm>

#include "core/global_config.h"
#include "core/shared_data.h"
#include "engine/os/log.h"
#include "puzzle/levels/levels_collection_so.h"

namespace lumbrel {
namespace {

void MoveTo(ModeProgress position) {
    // Has to be saved before the next line overwrites it.
    SharedData::previousSubLevel = SharedData::currentLevel;
    SharedData::currentLevel = position;
    SharedData::subLevelRestPercent = 0;
    SharedData::progress.SetMax(position);
}

}  // namespace

bool LevelsProgressController::isLastSubLevel() const {
    return SharedData::currentLevel.subLevelIndex == SharedData::totalSubLevelsInLevel - 1;
}

bool LevelsProgressController::isLastLevel() const {
    const ModeProgress current = SharedData::currentLevel;
    return current.levelNum == LevelsCollectionSO::instance->GetTotalLevels(current.gameMode);
}

void LevelsProgressController::SetGameMode(GameMode mode) {
    // A finished mode has its progress one level past the end; clamping brings that back to a
    // playable level.
    SetLevel(mode, SharedData::progress[mode].levelNum, 0, true);
}

void LevelsProgressController::SetLevel(GameMode mode, int levelNumber, int subLevelIndex,
                                        bool clampInLevelsRange) {
    const LevelsCollectionSO& levels = *LevelsCollectionSO::instance;
    const int total = levels.GetTotalLevels(mode);
    // Returns before anything is written, so the old position stays in force.
    if (total == 0) {
        Log::Error("Mode is empty: {}", Name(mode));
        return;
    }

    int level = levelNumber;
    if (clampInLevelsRange && level > total) {
        level = GlobalConfig::DebugLevelsLoop ? 1 : total;
        // One past the end, so that a finished mode counts all its levels as complete.
        SharedData::progress.Set({mode, level + 1, 0});
    } else if (clampInLevelsRange) {
        level = std::max(level, 1);
    }

    SharedData::totalSubLevelsInLevel = levels.GetTotalSubLevels(mode, level);
    MoveTo({mode, level, subLevelIndex});

    SharedData::nextBonusLevel.reset();
    if (const std::optional<int> bonusLevel = levels.TryGetNextBonusLevel(mode, level)) {
        SharedData::nextBonusLevel = ModeProgress{mode, *bonusLevel, 0};
    }

    SharedData::nextLevel.reset();
    // On the last level `nextLevel` stays empty while `nextTotalSubLevelsInLevel` keeps its old
    // value, so test `nextLevel` before using the total. The move above must come first, since the
    // next level is derived from the current one.
    if (level != total) {
        SharedData::nextTotalSubLevelsInLevel = levels.GetTotalSubLevels(mode, level + 1);
        SharedData::nextLevel = SharedData::currentLevel.nextLevel();
    }
}

void LevelsProgressController::NextLevel() {
    SetLevel(SharedData::currentLevel.gameMode, SharedData::currentLevel.levelNum + 1, 0, true);
}

void LevelsProgressController::NextSubLevel() {
    ModeProgress next = SharedData::currentLevel.nextSubLevel();
    // The index may reach the total itself, one past the last sub-level: with 3 sub-levels it
    // stops at 3, where isLastSubLevel is false.
    next.subLevelIndex = std::min(next.subLevelIndex, SharedData::totalSubLevelsInLevel);
    MoveTo(next);
}

void LevelsProgressController::RestartLevel() {
    // Only the index changes; progress, the previous position and the totals stay as they are.
    SharedData::currentLevel.subLevelIndex = -1;
}

void LevelsProgressController::NextTestSubLevel(std::optional<ModeProgress> coords) {
    const ModeProgress wanted = coords.value_or(SharedData::currentLevel);
    SetLevel(wanted.gameMode, wanted.levelNum, 0, false);
    // Stepping instead of jumping caps the index at the level's total and leaves
    // `previousSubLevel` one step behind.
    for (int i = 0; i < wanted.subLevelIndex; ++i) NextSubLevel();
    SharedData::subLevelRestPercent = 0;
}

const CustomScenario::Level& LevelsProgressController::GetNextScenarioLevel(Scenario levels) const {
    const auto current =
        std::ranges::find(levels, SharedData::currentLevel, &CustomScenario::Level::ToProgress);
    // The distance to the end is 0 when nothing matched and 1 at the last entry; both wrap to the
    // front. The first match counts, so a position should be listed once.
    return levels.end() - current > 1 ? current[1] : levels.front();
}

const CustomScenario::Level& LevelsProgressController::SetNextScenarioLevel(Scenario levels) {
    const CustomScenario::Level& next = GetNextScenarioLevel(levels);
    SetLevel(next.gameMode, next.levelNum, next.subLevelIndex, true);
    // Runs after the move, so what it stores is the entry following `next`.
    ApplyScenarioLevel(levels);
    return next;
}

void LevelsProgressController::ApplyScenarioLevel(Scenario levels) {
    SharedData::nextScenarioSubLevel = GetNextScenarioLevel(levels).ToProgress();
}

}  // namespace lumbrel
