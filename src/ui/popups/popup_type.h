// The popups of the game, and the buttons in them that can be found again while they are shown.
#pragma once

#include "lib/enum_helper.h"

namespace lumbrel {

LUMBREL_ENUM(PopupType, int, Undefined = -1, GameMenu = 0, Options, MoreOptions, MovesLost, GooglePlayGames,
             Credits, VideoNotReady, NoInternet, ClearProgress = 11, PleaseWait, LastLevel, BetterProgress,
             RateUs);

LUMBREL_ENUM(PopupButtonId, int, Undefined, Sound, Notifications, Vibration);

}  // namespace lumbrel
