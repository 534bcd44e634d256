// What the player has done over the life of the installation, kept in the settings store.
#pragma once

#include "engine/os/calendar.h"

namespace lumbrel {

struct MovesStatistics {
    static int totalMoves();
    static int totalMistakes();
    static int boardRotations();

    static void OnTowerMoved();
    static void OnMistake();
    static void OnBoardRotated();
};

class TimeStatistics {
public:
    static void Init();

    // Each brings its count up to date first.
    static int GetTotalTimePlayedSec();
    static int GetDaysInRow();

private:
    static inline int totalTimePlayed_ = 0;
    static inline float lastSavedGameTime_ = 0;
    static inline DateTime lastSavedDateTime_;
};

}  // namespace lumbrel
