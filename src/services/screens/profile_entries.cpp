/*
 * Turns achievement goals and stored scores into entries with a badge, a title and a value.
 * Describe chooses the look and wording of a goal by its kind, and Of adds how far the profile has
 * come. The lists and the summary read the profile through ValueOf, so an absent result counts as
 * 0 in all of them. Names of modes and their badges come from the one table, kModes.
 */
#include "services/screens/profile_entries.h"

#include <algorithm>

#include "core/text/locale.h"
#include "services/game_service/achievement_goals.h"
#include "services/game_service/score_controller.h"
#include "services/screens/filled_text.h"

namespace lumbrel {
namespace {

using Badge = ProfileEntry::Badge;
using Kind = AchievementGoal::Kind;
using Profile = LocalGameServices::Profile;

constexpr Badge kLevelsBadge{"IconAchievements", Color::Hex(0xF5A623)};
constexpr Badge kTimeBadge{"IconClock", Color::Hex(0x1FB5B0)};
constexpr Badge kPictureBadge{"Star", Color::Hex(0xF2609E), 0.6f};

struct ModeLook {
    GameMode mode;
    std::string_view nameKey;
    Badge badge;
};

// A share of 1 lets the mode's own icon fill the disc; the clock and the calendar keep the default
// of 0.7.
constexpr ModeLook kModes[] = {
    {GameMode::Normal, "Mode_Normal", {"ModeNormal", Color::Hex(0x1178CC), 1}},
    {GameMode::Hard, "Mode_Hard", {"ModeHard", Color::Hex(0xD53A55), 1}},
    {GameMode::Raise, "Mode_Raise", {"ModeRaise", Color::Hex(0x0B8568), 1}},
    {GameMode::Moves, "FullMode_Moves", {"ModeMoves", Color::Hex(0x7657DB), 1}},
    {GameMode::Time, "Mode_Time", kTimeBadge},
    {GameMode::Daily, "Mode_Daily", {"IconCalendar", Color::Hex(0xFF8A4C)}},
};

// The mode must have a row in kModes, since the search result is dereferenced directly. A new mode
// needs its row here before a goal or a leaderboard uses it.
const ModeLook& LookOf(GameMode mode) {
    return *std::ranges::find(kModes, mode, &ModeLook::mode);
}

std::string NameOf(GameMode mode) {
    return Locale::GetString(LookOf(mode).nameKey);
}

ProfileEntry Describe(const AchievementGoal& goal) {
    switch (goal.kind) {
    case Kind::TotalLevelsProgressAch:
        return {kLevelsBadge, FilledText("Ach_Levels", goal.target)};
    case Kind::ModeUnlockedAch:
        return {LookOf(goal.mode).badge, FilledText("Ach_Mode", NameOf(goal.mode))};
    case Kind::TotalMovesAch:
        return {LookOf(GameMode::Moves).badge, FilledText("Ach_Moves", goal.target)};
    case Kind::TotalMistakesAch:
        return {{"IconAttention", Color::Hex(0xF0606A)}, FilledText("Ach_Mistakes", goal.target)};
    case Kind::TotalTimePlayedAch:
        // The target is in seconds and the text in whole minutes: 3600 gives 60.
        return {kTimeBadge, FilledText("Ach_Minutes", goal.target / 60)};
    case Kind::DaysInRowAch:
        return {LookOf(GameMode::Daily).badge, FilledText("Ach_Days", goal.target)};
    case Kind::BoardRotations:
        return {{"IconRestart", Color::Hex(0x3FBF8A)}, FilledText("Ach_Rotations", goal.target)};
    case Kind::CompleteLevel:
        return {kPictureBadge, FilledText("Ach_Picture", NameOf(goal.mode), goal.target)};
    case Kind::SimpleConditionAch:
        // Goals of this kind are told apart by their id below, and their texts take no number.
        break;
    }
    if (goal.id == AchievementId::ach_check_credits)
        return {{"IconCredits", Color::Hex(0x33B5F0)}, Locale::GetString("Ach_Credits")};
    return {{"IconEye", Color::Hex(0x5A78F0)}, Locale::GetString("Ach_TopView")};
}

// Gives 0 for an id that the profile lacks, and for a negative value.
template <class T, class Id>
T ValueOf(const LocalGameServices::ById<T>& values, Id id) {
    const auto entry = values.find(Name(id));
    return entry == values.end() ? 0 : std::max<T>(entry->second, 0);
}

}  // namespace

ProfileEntry ProfileEntry::Of(const AchievementGoal& goal, const Profile& profile) {
    const double percent = ValueOf(profile.achievements, goal.id);
    ProfileEntry entry = Describe(goal);
    // Describe leaves `isEarned` at its default of true, so it has to be set here for every goal.
    entry.isEarned = percent >= 100;
    // An unearned goal without steps keeps an empty `progress` and `value`, which sets it apart
    // from one that stands at 0%.
    if (!entry.isEarned && goal.isIncremental()) {
        entry.progress = static_cast<float>(percent / 100);
        // The fraction is cut off, not rounded, so 99.7 shows as 99% and an unearned goal never
        // reads 100%.
        entry.value = fmt::format("{}%", static_cast<int>(percent));
    }
    return entry;
}

std::vector<ProfileEntry> ProfileEntry::Achievements(const Profile& profile) {
    std::vector<ProfileEntry> entries;
    for (const AchievementGoal& goal : AchievementGoal::All()) entries.push_back(Of(goal, profile));
    // What has been earned comes first, and then what is nearest.
    std::ranges::stable_sort(entries, std::greater(), [](const ProfileEntry& entry) {
        // An earned entry ranks as 1, one at 40% as 0.4, and one without progress as 0. The sort
        // is stable, so equals keep the order of AchievementGoal::All().
        return entry.isEarned ? 1 : entry.progress.value_or(0);
    });
    return entries;
}

std::string ProfileEntry::AchievementsSummary(const Profile& profile) {
    const std::span<const AchievementGoal> goals = AchievementGoal::All();
    const auto isEarned = [&](const AchievementGoal& goal) {
        // The same threshold as in Of, so the count agrees with the entries marked as earned.
        return ValueOf(profile.achievements, goal.id) >= 100;
    };
    return FilledText("Ach_Summary", std::ranges::count_if(goals, isEarned), goals.size());
}

std::vector<ProfileEntry> ProfileEntry::Leaderboards(const Profile& profile) {
    const auto best = [&](LeaderboardId id) { return ValueOf(profile.bestScores, id); };
    // The stored time is in milliseconds: 7,500,000 gives 125 minutes, shown below as 2 and 5.
    const std::int64_t minutes = best(LeaderboardId::lb_total_time) / 60'000;

    std::vector<ProfileEntry> entries = {
        {.badge = kLevelsBadge,
         .title = Locale::GetString("Board_Levels"),
         .value = std::to_string(best(LeaderboardId::lb_levels_progress))},
        {.badge = kTimeBadge,
         .title = Locale::GetString("Board_Time"),
         .value = FilledText("Board_Duration", minutes / 60, minutes % 60)},
    };
    // The boards of the modes follow the two totals, in the order of kModeLeaderboards.
    for (const auto& [mode, id] : ScoreController::kModeLeaderboards) {
        entries.push_back({.badge = LookOf(mode).badge,
                           .title = FilledText("Board_Mode", NameOf(mode)),
                           .value = std::to_string(best(id))});
    }
    return entries;
}

}  // namespace lumbrel
