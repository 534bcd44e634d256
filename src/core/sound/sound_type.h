// The game's sound effects. A clip belongs to the first of these names that its own name begins with.
#pragma once

#include "lib/enum_helper.h"

namespace lumbrel {

// The two groups are markers without clips.
LUMBREL_ENUM(SoundType, int, none, music, LOW_PRIORITY_GROUP, tower_movedown_end,
             tower_movedown_fail_touchtower, tower_moveup_end, crystal_touch, crystal_particle_got,
             gui_button_tap_normal, gui_button_tap_locked, gui_button_tap_no, gui_button_tap_yes,
             new_skin_available, unlock_new_skin_button_click, unlock_skin_animation_jump,
             unlock_skin_animation_opening, HIGH_PRIORITY_GROUP, gui_reward_got, level_complete_sublevel,
             level_complete_full, level_complete_image, gui_hint_apply, level_fail);

}  // namespace lumbrel
