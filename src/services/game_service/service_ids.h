// What the game service counts for the player.
#pragma once

#include "lib/enum_helper.h"

namespace lumbrel {

// Names what is reported to the game service as three separate types, so that an id of one kind
// cannot be passed as another. The names are data as well as code, since the platform's SDK finds
// each entry by the name of its id: a rename here cuts the tie to the entry known there.
LUMBREL_ENUM(AchievementId, int, ach_complete_levels_total_2, ach_complete_levels_total_8,
             ach_complete_levels_total_22, ach_complete_levels_total_88, ach_complete_levels_total_222,
             ach_complete_levels_total_888, ach_complete_level_hard, ach_complete_level_moves,
             ach_complete_level_time, ach_complete_level_raise, ach_complete_level_daily, ach_do_moves_100,
             ach_do_moves_500, ach_do_moves_1000, ach_do_moves_5000, ach_do_moves_10000, ach_do_mistake_100,
             ach_do_mistake_500, ach_do_mistake_1000, ach_do_mistake_5000, ach_do_mistake_10000,
             ach_total_time_played_min_5, ach_total_time_played_min_20, ach_total_time_played_min_60,
             ach_total_time_played_min_180, ach_total_time_played_min_480, ach_days_in_row_2,
             ach_days_in_row_3, ach_days_in_row_4, ach_days_in_row_5, ach_days_in_row_7,
             ach_discover_top_view, ach_rotate_scene_5, ach_check_credits, ach_find_197_key,
             ach_find_102_question, ach_find_100_ship, ach_find_81_note, ach_find_23_llama,
             ach_find_201_heart, ach_find_6_camel, ach_find_2_flamingo, ach_find_115_lock, ach_find_8_crab,
             ach_find_169, ach_find_1_duck, ach_find_187_cup, ach_find_92_violin, ach_find_106_cup,
             ach_find_52_candy, ach_find_119_car, ach_find_127);

// ScoreController pairs the mode boards with their modes by name. Its table has raise before
// moves, the other way round from here, so a lookup by position would mix the two up.
LUMBREL_ENUM(LeaderboardId, int, lb_levels_progress, lb_total_time, lb_level_progress_mode_normal,
             lb_level_progress_mode_hard, lb_level_progress_mode_moves, lb_level_progress_mode_raise);

// IncrementEvent takes an unsigned amount and no callback, so it cannot lower a count, and the
// caller is not told whether it arrived.
LUMBREL_ENUM(EventId, int, level_complete_normal, level_complete_hard, level_complete_opposite,
             tutorial_review_opposite, daily_reward, skip_level, language_changed, hard_mode_selected,
             opposite_mode_selected, normal_mode_selected, tutorial_review_classic, sound_off,
             notifications_off, new_day, skin_unlocked, skin_changed);

}  // namespace lumbrel
