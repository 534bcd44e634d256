/*
 * Turns signals from the gameplay flow and the interface into analytics events. Init starts the
 * services and subscribes the handlers once data collection is allowed. The play handlers compare
 * the current position with the furthest one reported per mode, so progress events are sent for
 * new ground and not for replays. Settings and skins work by snapshot: a value is noted when a
 * popup or the shop opens and compared when it closes. Some of those changes are also passed to
 * EventsController.
 */
#include "services/analytics/game_analytics.h"

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "core/text/locale.h"
#include "engine/os/log.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "services/analytics/firebase_events.h"
#include "services/analytics/flurry_events.h"
#include "services/analytics/fps_analytics.h"
#include "services/game_service/events_controller.h"
#include "services/game_service/statistics.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using Parameter = AnalyticsSdk::Parameter;

constexpr std::string_view DataCollectionAllowedField = "DataCollectionAllowed";
constexpr std::string_view kDeviceDataSentKey = "Device";
constexpr std::string_view kSubLevelTime = "SubLevelTime";

bool servicesInited = false;
std::map<GameMode, int> subLevelsReached;  // the furthest ever reported, in short form
// Empty at launch and not saved, so a change of mode is noticed only after a new position has been
// reported in this run.
std::optional<ModeProgress> lastReachedLevel;
int subLevelStartRotations = 0;
Language lastLanguage = Language::English;
bool lastSoundState = false;
SkinId skinIdBeforeShopOpened = SkinId::Undefined;
bool skinWasChangedByPlayer = false;

bool IsAllowed() {
    return !GlobalConfig::DebugNoAnalytics && GameAnalytics::dataCollectionAllowed();
}

bool IsReporting() {
    // Consent is read afresh on each call, while servicesInited stays true once set. Withdrawing
    // consent therefore silences the handlers that ask here without any unsubscribing.
    return servicesInited && IsAllowed();
}

std::string ReachedKey(GameMode mode) {
    return fmt::format("Reached_{}", Name(mode));
}

// ---- The forms of a position

const ModeProgress& current = SharedData::currentLevel;

Parameter Level() {
    return {"Level", std::to_string(current.levelNum)};
}

Parameter LevelAndSubLevel() {
    return {"Level.Sublevel", fmt::format("{}.{}", current.levelNum, current.subLevelIndex)};
}

Parameter ModeAndLevelOf(std::string_view key, ModeProgress position) {
    return {key, fmt::format("{0}.{1}", Name(position.gameMode), position.levelNum)};
}

Parameter CurrentModeAndLevel() {
    return ModeAndLevelOf("Mode.Level", current);
}

Parameter PreviousModeAndLevel() {
    // The caller must know that lastReachedLevel holds a value; OnSubLevelBegin checks this
    // through comesFromAnotherMode.
    return ModeAndLevelOf("PrevMode.Level", *lastReachedLevel);
}

void SendForMode(std::string_view name, const Parameter& parameter) {
    FlurryEvents::Send(fmt::format("[{}] {}", Name(current.gameMode), name), {parameter});
}

// ---- Play

void OnSubLevelBegin() {
    if (!IsReporting()) return;
    // The very first sub-level of a mode, entered after some position was reported in this run. It
    // has to be worked out here, because lastReachedLevel is overwritten below.
    const bool comesFromAnotherMode = current.levelNum == 1 && current.subLevelIndex == 0 && lastReachedLevel;
    // A mode with no entry yet starts at 0. The reference lets the new furthest position be
    // written straight back into the map.
    if (int& reached = subLevelsReached[current.gameMode]; reached < current.shortFormat()) {
        if (current.subLevelIndex == 0) SendForMode("Level Reached", Level());
        SendForMode("Sublevel Reached", LevelAndSubLevel());
        FPSAnalytics::OnSubLevelBegin();
        // The baselines for the completion events: rotations are a running total, so the start
        // value is kept, and the undo flag is cleared.
        subLevelStartRotations = MovesStatistics::boardRotations();
        SharedData::undoButtonClicked = false;
        reached = current.shortFormat();
        // Saved so that the next launch, where Init reads it back, does not report the same
        // positions as new.
        Preferences::SetInt(ReachedKey(current.gameMode), reached);
        if (comesFromAnotherMode) SendForMode("Mode Reached", PreviousModeAndLevel());
        lastReachedLevel = current;
    } else if (comesFromAnotherMode && current.gameMode == GameMode::Tutorial) {
        FlurryEvents::Send("Tutorial Review", {PreviousModeAndLevel()});
    }

    const std::string position =
        fmt::format("{0}.{1}.{2}", Name(current.gameMode), current.levelNum, current.subLevelIndex);
    // Sent for replays as well. The event is timed: it stays open until EndTimedEvent is called
    // with the same name on completion or on leaving gameplay.
    FlurryEvents::Send(kSubLevelTime, {{"Mode.Level.Sublevel", position}}, true);
}

std::string_view CompleteInViewEvent() {
    switch (SharedData::cameraViewType) {
    case CameraViewType::MiddleView:
        return "Complete in Middle View";
    case CameraViewType::TopView:
        return "Complete in Top View";
    default:
        return "Complete in Default View";
    }
}

void OnSubLevelComplete() {
    if (!IsReporting()) return;
    // OnSubLevelBegin has already raised the reached value to this position if it was new, hence
    // "at least" and not "greater". The second test also rules out positions that lie behind the
    // player's progress.
    const bool isFrontier = current.shortFormat() >= subLevelsReached[current.gameMode]
                            && current >= SharedData::progress[current.gameMode];
    if (isFrontier) {
        // The index counts from 0, so in a level of three sub-levels index 2 is the last.
        if (current.subLevelIndex + 1 == SharedData::totalSubLevelsInLevel)
            SendForMode("Level Complete", Level());
        if (SharedData::previousSubLevel) SendForMode("Sublevel Complete", LevelAndSubLevel());
        FPSAnalytics::OnSubLevelEnd();
        SendForMode(CompleteInViewEvent(), LevelAndSubLevel());
        // With 40 rotations at the start, 42 now means that the board was turned during this
        // sub-level, and 40 means that it was not.
        if (MovesStatistics::boardRotations() > subLevelStartRotations)
            SendForMode("Scene Rotated", LevelAndSubLevel());
        if (SharedData::undoButtonClicked) SendForMode("Undo Button Clicked", LevelAndSubLevel());
    }
    FlurryEvents::EndTimedEvent(kSubLevelTime);
}

void OnGameplayExit() {
    FlurryEvents::EndTimedEvent(kSubLevelTime);
    FlurryEvents::Send("Open Main Menu", {CurrentModeAndLevel()});
}

// ---- Settings and skins

void NoteSettings() {
    lastLanguage = Locale::language();
    lastSoundState = Sound::isSoundOn();
}

void OnPopupHidden() {
    if (Locale::language() != lastLanguage) {
        const std::string change =
            fmt::format("{0}_{1}_{2}", Locale::regionCode(), Name(lastLanguage), Name(Locale::language()));
        FlurryEvents::Send("Lang changed", {{"Region_From_To", change}});
        EventsController::OnLanguageChanged();
    }
    // Only the change from on to off is reported; switching the sound on just moves the baseline.
    if (lastSoundState && !Sound::isSoundOn()) {
        FlurryEvents::Send("Sound Off", {CurrentModeAndLevel()});
        EventsController::OnSoundOff();
    }
    // The values just compared become the new baseline, so the same change is not reported again
    // when the next popup closes.
    NoteSettings();
}

void OnSkinShopShown() {
    skinIdBeforeShopOpened = SkinController::instance->currentSkin().id;
    skinWasChangedByPlayer = false;
}

void OnSkinShopHidden() {
    const SkinId skin = SkinController::instance->currentSkin().id;
    // Needs both a choice by the player and a different skin at the end. Trying another skin and
    // going back to the first one sends nothing.
    if (!skinWasChangedByPlayer || skin == skinIdBeforeShopOpened) return;
    FlurryEvents::Send("Skin Changed",
                       {{"New_Prev", fmt::format("{0}_{1}", Name(skin), Name(skinIdBeforeShopOpened))}});
    EventsController::OnSkinChanged();
}

// ---- Starting

void Subscribe() {
    // Both instances are dereferenced here, so the flow and the interface must exist before Init
    // gets this far.
    GameplayStateFlow& flow = *GameplayStateFlow::instance;
    flow.onSubLevelBeganPlay.Connect(OnSubLevelBegin).Keep();
    flow.onSubLevelComplete.Connect(OnSubLevelComplete).Keep();

    UIController& ui = *UIController::instance;
    ui.onGameplayExit.Connect(OnGameplayExit).Keep();
    ui.onPopupShown.Connect(NoteSettings).Keep();
    ui.onPopupHidden.Connect(OnPopupHidden).Keep();
    ui.onSkinShopShown.Connect(OnSkinShopShown).Keep();
    ui.onSkinShopHidden.Connect(OnSkinShopHidden).Keep();
    NoteSettings();  // a popup can be closed before it has reported itself shown
}

void SendDeviceDataOnce() {
    if (Preferences::GetInt(kDeviceDataSentKey) != 0) return;
    // Marked before the event is sent, so the data goes out at most once.
    Preferences::SetInt(kDeviceDataSentKey, 1);
    FlurryEvents::Send("Device Data", {{"Textures Scale", std::to_string(SpriteAtlases::textureScale())},
                                       {"Device Locale", Locale::GetSystemLangAndRegionCode()}});
}

}  // namespace

void GameAnalytics::Init() {
    // SetDataCollectionAllowed calls Init again, and a second pass would connect each handler
    // twice.
    if (servicesInited) return;
    if (!IsAllowed()) {
        Log::Info("GameAnalytics not inited");
        return;
    }
    FlurryEvents::Init();
    FirebaseEvents::Init();
    servicesInited = true;

    Subscribe();
    // Without these values the map would start at 0 and old positions would count as newly
    // reached.
    for (const GameMode mode : GlobalConfig::AvailableModes)
        subLevelsReached[mode] = Preferences::GetInt(ReachedKey(mode));
    SendDeviceDataOnce();
    Log::Info("GameAnalytics inited");
}

bool GameAnalytics::dataCollectionAllowed() {
    return LocalSave::GetBool(DataCollectionAllowedField, false);
}

void GameAnalytics::SetDataCollectionAllowed(bool allowed) {
    if (allowed == dataCollectionAllowed()) return;
    LocalSave::SetBool(DataCollectionAllowedField, allowed);
    // Starts the services if consent has just been given. When it is withdrawn, Init changes
    // nothing.
    Init();
}

void GameAnalytics::OnHintClicked() {
    if (IsReporting()) SendForMode("Hint Clicked", LevelAndSubLevel());
}

void GameAnalytics::OnHintApplied() {
    if (IsReporting()) SendForMode("Hint Applied", LevelAndSubLevel());
}

void GameAnalytics::SkinChangedByPlayer() {
    // Only a note; OnSkinShopHidden judges it, and OnSkinShopShown clears it for the next visit.
    skinWasChangedByPlayer = true;
}

void GameAnalytics::AppOpenedFromNotification(const std::string& notificationId, const std::string& color) {
    const Parameter id{"NotificationId", notificationId};
    // Without a color the parameter is left out instead of being sent blank.
    if (color.empty()) {
        FlurryEvents::Send("App Opened", {id});
    } else {
        FlurryEvents::Send("App Opened", {id, {"Color", color}});
    }
}

void GameAnalytics::AppOpenedNotFromNotification() {
    AppOpenedFromNotification("NotFromNotification", {});
}

}  // namespace lumbrel
