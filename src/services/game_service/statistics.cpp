/*
 * Keeps lifetime counts by reading a stored value, raising it and storing it again at once.
 * TimeStatistics also holds the moment and the day it last counted, which Init must set before
 * either getter is called; the getters then add what has passed since.
 */
#include "services/game_service/statistics.h"

#include <algorithm>
#include <climits>

#include "core/local_save.h"
#include "engine/os/frame_clock.h"
#include "services/game_service/achievements_controller.h"
#include "services/game_service/events_controller.h"

namespace lumbrel {
namespace {

// A count comes from a file, and so may be anything.
int Plus(int count, int more) {
    // Stops at INT_MAX instead of overflowing, and takes a negative count as 0: -5 plus 1 gives 1,
    // and INT_MAX plus 1 stays INT_MAX. more must not be negative, or the upper bound itself would
    // overflow.
    return std::clamp(count, 0, INT_MAX - more) + more;
}

}  // namespace

int MovesStatistics::totalMoves() {
    return LocalSave::totalMoves();
}

int MovesStatistics::totalMistakes() {
    return LocalSave::totalMistakes();
}

int MovesStatistics::boardRotations() {
    return LocalSave::boardRotations();
}

void MovesStatistics::OnTowerMoved() {
    LocalSave::setTotalMoves(Plus(totalMoves(), 1));
}

void MovesStatistics::OnMistake() {
    LocalSave::setTotalMistakes(Plus(totalMistakes(), 1));
}

void MovesStatistics::OnBoardRotated() {
    LocalSave::setBoardRotations(Plus(boardRotations(), 1));
    AchievementsController::Update(AchievementId::ach_rotate_scene_5);
}

void TimeStatistics::Init() {
    lastSavedGameTime_ = FrameClock::time();
    totalTimePlayed_ = LocalSave::timePlayedSec();
    lastSavedDateTime_ = LocalSave::lastLocalDateTime();
    // A missing day reads as today. Left unstored it would do so tomorrow too, and no day would ever be new.
    LocalSave::setLastLocalDateTime(lastSavedDateTime_);
}

int TimeStatistics::GetTotalTimePlayedSec() {
    const float now = FrameClock::time();
    if (now > lastSavedGameTime_) {
        totalTimePlayed_ = Plus(totalTimePlayed_, static_cast<int>(now - lastSavedGameTime_));
        LocalSave::setTimePlayedSec(totalTimePlayed_);
        lastSavedGameTime_ = now;
    }
    return totalTimePlayed_;
}

int TimeStatistics::GetDaysInRow() {
    const DateTime now = Calendar::Now();
    if (const int days = now.DaysSince(lastSavedDateTime_); days > 0) {
        EventsController::OnNewDay();
        // One day on extends the row and a longer gap starts it again: from 4, a difference of 1
        // gives 5 and a difference of 2 gives 1. With the clock set back, days is negative and the
        // row stays.
        LocalSave::setDaysInRow(days == 1 ? Plus(LocalSave::daysInRow(), 1) : 1);
        lastSavedDateTime_ = now;
        LocalSave::setLastLocalDateTime(now);
    }
    return LocalSave::daysInRow();
}

}  // namespace lumbrel
