/*
 * Adds one to a counter of the game service for each noteworthy action. Level and hint events come
 * from the gameplay flow, which Init subscribes to; the public handlers are called directly by
 * whoever notices the change. Small tables map a game mode to its event.
 */
#include "services/game_service/events_controller.h"

#include <utility>

#include "core/shared_data.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "services/game_service/platform_game_service.h"
#include "services/when_ready.h"

namespace lumbrel {
namespace {

using enum EventId;
using ModeEvent = std::pair<GameMode, EventId>;

// A mode without a row counts nothing, so a new mode needs a row in each table where it should be
// counted.
constexpr ModeEvent kLevelComplete[] = {{GameMode::Normal, level_complete_normal},
                                        {GameMode::Hard, level_complete_hard},
                                        {GameMode::Raise, level_complete_opposite}};

constexpr ModeEvent kLevelBegin[] = {{GameMode::TutorialRaise, tutorial_review_opposite},
                                     {GameMode::Tutorial, tutorial_review_classic}};

constexpr ModeEvent kModeSelected[] = {{GameMode::Normal, normal_mode_selected},
                                       {GameMode::Hard, hard_mode_selected},
                                       {GameMode::Raise, opposite_mode_selected}};

void Count(EventId event) {
    // The service instance is dereferenced, so it must exist before the first event.
    PlatformGameService::instance->IncrementEvent(event, 1);
}

void CountFor(GameMode mode, std::span<const ModeEvent> events) {
    for (const auto& [eventMode, event] : events) {
        if (eventMode == mode) Count(event);
    }
}

void Subscribe() {
    GameplayStateFlow& flow = *GameplayStateFlow::instance;
    // The mode is read when the signal fires, not when it is connected.
    flow.onLevelComplete.Connect([] { CountFor(SharedData::currentLevel.gameMode, kLevelComplete); }).Keep();
    flow.onLevelBegin.Connect([] { CountFor(SharedData::currentLevel.gameMode, kLevelBegin); }).Keep();
    flow.onHintApplied.Connect([] { Count(skip_level); }).Keep();
}

}  // namespace

void EventsController::Init() {
    // Init is called at each successful sign-in; the exchange lets only the first call through, so
    // no event is counted twice.
    if (std::exchange(inited_, true)) return;
    // Subscribe dereferences the flow, so it has to wait until there is one.
    WhenReady([] { return GameplayStateFlow::instance != nullptr; }, Subscribe);
}

void EventsController::OnLanguageChanged() {
    Count(language_changed);
}

void EventsController::OnSoundOff() {
    Count(sound_off);
}

void EventsController::OnSkinChanged() {
    Count(skin_changed);
}

void EventsController::OnNotificationsOff() {
    Count(notifications_off);
}

void EventsController::OnModeSelected(GameMode mode) {
    CountFor(mode, kModeSelected);
}

void EventsController::OnNewDay() {
    Count(new_day);
}

}  // namespace lumbrel
