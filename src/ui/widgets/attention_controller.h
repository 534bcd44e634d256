// Which places of the game the player has yet to find, and should be pointed to.
#pragma once

#include "core/game_mode.h"

namespace lumbrel {

struct AttentionController {
    LUMBREL_NESTED_ENUM(ElementId, int, None, GameplayMenuButton, MainMenuButton, MainMenuModeButton);

    // The mode matters to a mode's button only.
    static bool IsHighlighted(ElementId id, GameMode gameMode);
};

}  // namespace lumbrel
