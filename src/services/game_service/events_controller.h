// Feeds the game service's event counters.
#pragma once

#include "core/game_mode.h"

namespace lumbrel {

class EventsController {
public:
    // The first call subscribes to the gameplay flow, as soon as there is one.
    static void Init();

    static void OnLanguageChanged();
    static void OnSoundOff();
    static void OnSkinChanged();
    static void OnNotificationsOff();
    static void OnModeSelected(GameMode mode);
    static void OnNewDay();

private:
    static inline bool inited_ = false;
};

}  // namespace lumbrel
