/*
 * Holds the table of achievements and measures each one against the live statistics and progress.
 * A row names a kind, which selects the number to read, and a target to divide it by. Nothing is
 * stored here: each call to percentCompleted reads the current values, so callers must remember
 * what they have already reported.
 */
#include "services/game_service/achievement_goals.h"

#include "core/shared_data.h"
#include "services/game_service/statistics.h"

namespace lumbrel {
namespace {

using enum AchievementId;
using enum AchievementGoal::Kind;

// Rows that leave out the mode or the condition get GameMode::None and a null pointer, so
// ModeUnlockedAch and CompleteLevel rows must name a mode, and SimpleConditionAch rows must give a
// condition. Played time is in seconds: 480 minutes is 28800.
constexpr AchievementGoal kGoals[] = {
    {ach_complete_levels_total_2, TotalLevelsProgressAch, 2},
    {ach_complete_levels_total_8, TotalLevelsProgressAch, 8},
    {ach_complete_levels_total_22, TotalLevelsProgressAch, 22},
    {ach_complete_levels_total_88, TotalLevelsProgressAch, 88},
    {ach_complete_levels_total_222, TotalLevelsProgressAch, 222},
    {ach_complete_levels_total_888, TotalLevelsProgressAch, 888},
    {ach_complete_level_daily, ModeUnlockedAch, 1, GameMode::Daily},
    {ach_complete_level_hard, ModeUnlockedAch, 1, GameMode::Hard},
    {ach_complete_level_moves, ModeUnlockedAch, 1, GameMode::Moves},
    {ach_complete_level_raise, ModeUnlockedAch, 1, GameMode::Raise},
    {ach_complete_level_time, ModeUnlockedAch, 1, GameMode::Time},
    {ach_do_moves_100, TotalMovesAch, 100},
    {ach_do_moves_500, TotalMovesAch, 500},
    {ach_do_moves_1000, TotalMovesAch, 1000},
    {ach_do_moves_5000, TotalMovesAch, 5000},
    {ach_do_moves_10000, TotalMovesAch, 10000},
    {ach_do_mistake_100, TotalMistakesAch, 100},
    {ach_do_mistake_500, TotalMistakesAch, 500},
    {ach_do_mistake_1000, TotalMistakesAch, 1000},
    {ach_do_mistake_5000, TotalMistakesAch, 5000},
    {ach_do_mistake_10000, TotalMistakesAch, 10000},
    {ach_total_time_played_min_5, TotalTimePlayedAch, 300},
    {ach_total_time_played_min_20, TotalTimePlayedAch, 1200},
    {ach_total_time_played_min_60, TotalTimePlayedAch, 3600},
    {ach_total_time_played_min_180, TotalTimePlayedAch, 10800},
    {ach_total_time_played_min_480, TotalTimePlayedAch, 28800},
    {ach_days_in_row_2, DaysInRowAch, 2},
    {ach_days_in_row_3, DaysInRowAch, 3},
    {ach_days_in_row_4, DaysInRowAch, 4},
    {ach_days_in_row_5, DaysInRowAch, 5},
    {ach_days_in_row_7, DaysInRowAch, 7},
    {ach_discover_top_view, SimpleConditionAch, 1, GameMode::None, &SharedData::topViewFound},
    {ach_check_credits, SimpleConditionAch, 1, GameMode::None, &SharedData::creditsFound},
    {ach_rotate_scene_5, BoardRotations, 5},
    {ach_find_197_key, CompleteLevel, 5, GameMode::Normal},
    {ach_find_102_question, CompleteLevel, 15, GameMode::Normal},
    {ach_find_100_ship, CompleteLevel, 30, GameMode::Normal},
    {ach_find_81_note, CompleteLevel, 70, GameMode::Normal},
    {ach_find_23_llama, CompleteLevel, 130, GameMode::Normal},
    {ach_find_201_heart, CompleteLevel, 180, GameMode::Normal},
    {ach_find_6_camel, CompleteLevel, 220, GameMode::Normal},
    {ach_find_2_flamingo, CompleteLevel, 260, GameMode::Normal},
    {ach_find_115_lock, CompleteLevel, 340, GameMode::Normal},
    {ach_find_8_crab, CompleteLevel, 430, GameMode::Normal},
    {ach_find_169, CompleteLevel, 500, GameMode::Normal},
    {ach_find_1_duck, CompleteLevel, 10, GameMode::Hard},
    {ach_find_187_cup, CompleteLevel, 30, GameMode::Hard},
    {ach_find_92_violin, CompleteLevel, 70, GameMode::Hard},
    {ach_find_106_cup, CompleteLevel, 140, GameMode::Hard},
    {ach_find_52_candy, CompleteLevel, 260, GameMode::Hard},
    {ach_find_119_car, CompleteLevel, 380, GameMode::Hard},
    {ach_find_127, CompleteLevel, 500, GameMode::Hard},
};

}  // namespace

std::span<const AchievementGoal> AchievementGoal::All() {
    // The table has static storage, so references to its rows stay valid for the whole run;
    // AchievementsController keeps such references.
    return kGoals;
}

bool AchievementGoal::isIncremental() const {
    // The three kinds excluded here are answered by yes or no, so they have no partial progress to
    // report.
    return kind != ModeUnlockedAch && kind != SimpleConditionAch && kind != CompleteLevel;
}

float AchievementGoal::percentCompleted() const {
    // Dividing as floats keeps the fraction: 250 moves of 500 give 0.5, where integers would give
    // 0. The result is not capped, so 1500 of 500 gives 3.
    const auto share = [this](int count) { return static_cast<float>(count) / static_cast<float>(target); };
    switch (kind) {
    case TotalLevelsProgressAch:
        return share(SharedData::progress.totalLevelsComplete());
    case TotalMovesAch:
        return share(MovesStatistics::totalMoves());
    case TotalMistakesAch:
        return share(MovesStatistics::totalMistakes());
    case TotalTimePlayedAch:
        return share(TimeStatistics::GetTotalTimePlayedSec());
    case DaysInRowAch:
        return share(TimeStatistics::GetDaysInRow());
    case BoardRotations:
        return share(MovesStatistics::boardRotations());
    case SimpleConditionAch:
        // Dereferenced without a check, so a new row of this kind must come with a pointer.
        return *condition ? 1 : 0;
    case ModeUnlockedAch:
    case CompleteLevel:
        // Strictly less, because levelNum is the level the player has got to, not the last one
        // finished. A target of 5 is met when levelNum is 6; at 5 that level is still being
        // played.
        return target < SharedData::progress[mode].levelNum ? 1 : 0;
    }
    // Reached only if kind holds a value outside the enumeration.
    return 0;
}

}  // namespace lumbrel
