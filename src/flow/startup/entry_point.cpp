/*
 * Brings the game up in stages and looks after it when the application goes to the background and
 * returns. LoadSettings comes first, before the scene exists; Awake then sets up the store, sound,
 * language and looks, and starts the Loading routine. Loading spreads the rest over several frames
 * and ends in OnGameLoaded, which picks the mode to resume and opens the board or the main menu.
 * Many steps rely on earlier ones, so their order matters.
 */
#include "flow/startup/entry_point.h"

#include "core/daily_hints.h"
#include "core/global_config.h"
#include "core/local_save.h"
#include "core/screen_orientation_controller.h"
#include "core/service_settings.h"
#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "core/text/font_size.h"
#include "core/text/locale.h"
#include "engine/os/application.h"
#include "engine/os/log.h"
#include "engine/os/screen.h"
#include "engine/os/storage/preferences.h"
#include "engine/render/shader.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "flow/diagnostics/debug_level_changer.h"
#include "flow/diagnostics/freeze_hunter.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "flow/gameplay/gameplay_view_controller.h"
#include "flow/transitions/main_animations.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/view/board/camera_fitter.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "puzzle/visuals/visual_assets.h"
#include "services/ads/game_ads.h"
#include "services/analytics/analytics_consent.h"
#include "services/analytics/game_analytics.h"
#include "services/classic_app_review.h"
#include "services/game_service/achievements_controller.h"
#include "services/game_service/platform_game_service.h"
#include "services/game_service/score_controller.h"
#include "services/game_service/statistics.h"
#include "services/local_notifications.h"
#include "services/remote_config.h"
#include "services/services_config.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr float kSplashHoldSec = 1;

// Needs the level collection, which Loading fills in an earlier step. An interrupted raise
// tutorial resumes as the ordinary Raise mode, while Tutorial is returned as it is if it has
// levels.
GameMode ModeToResume() {
    const GameMode saved = LocalSave::lastGameMode();
    if (saved == GameMode::TutorialRaise) return GameMode::Raise;
    // A store that names a mode without levels would leave the game with no board at all.
    return LevelsCollectionSO::instance->GetTotalLevels(saved) > 0 ? saved : GameMode::Normal;
}

// Puts the version in place of every '#': with version 1.2, "build #" becomes "build 1.2".
std::string WithVersion(std::string_view text) {
    std::string result;
    for (const char c : text) c == '#' ? result += Application::version() : result += c;
    return result;
}

}  // namespace

void EntryPoint::LoadSettings() {
    ServicesConfig::Load();
    RemoteConfig::Load();
    if (GlobalConfig::DebugLogs) Log::setPrintLevel(Log::Level::Info);
    // The count starts from this setting, which was taken when the program started.
    ServiceSettings::levelsCompleteAfterLastPopup = GlobalConfig::LevelsBetweenAppReviewPopup;
}

void EntryPoint::Awake() {
    Application::targetFrameRate = Screen::refreshRate;
    FontSizeValues::Init();
    LocalSave::Load();
    Sound::Init();
    Locale::InitShipped();
    // The choice comes from the store, so LocalSave::Load must have run by now.
    Locale::SetLanguage(LocalSave::choosenLanguage());
    TimeStatistics::Init();
    PlatformGameService::Create();
    PlatformGameService::instance->StartAndTrySilentSignIn();
    parts_.spriteAtlases.Init();
    parts_.visualAssets.skins.Init();
    parts_.skinController.Init();
    // Only publishes the board's instances; the controller's own Init follows some frames later,
    // in Loading. Code that runs in between can already reach them.
    parts_.gameplayViewController.InitSingletons();
    parts_.uiController.Init();
    StartRoutine(Loading());
}

// A step a frame, so that the loading screen keeps moving.
Routine EntryPoint::Loading() {
    // The first step, the remote configuration, was taken before the scene was made (LoadSettings).
    co_await NextFrame();

    LocalNotifications::Init();
    parts_.visualAssets.cubes.Init();
    co_await NextFrame();

    LevelsCollectionSO::LoadShipped();
    co_await NextFrame();

    parts_.visualAssets.visualSets.GenerateTextures();
    co_await NextFrame();

    parts_.screenOrientationController.Init();
    parts_.worldSpaceBounds.Init();
    parts_.mainAnimations.Init();
    co_await NextFrame();

    // The view goes before the flow: it hooks the board's events to callbacks that the flow
    // supplies. GameplayStateFlow::instance stays null until the second call.
    parts_.gameplayViewController.Init();
    parts_.gameplayFlow.Init();
    co_await NextFrame();

    ScoreController::Init();
    AchievementsController::Init();
    co_await NextFrame();

    InitDebug();
    AnalyticsConsent::Start();
    co_await NextFrame();

    if (!LocalSave::firstLaunch) GameAds::Init();
    GameAnalytics::Init();
    co_await NextFrame();

    ClassicAppReview::Init();
    DailyHints::TopUp();
    Canvas::WarmUpAll();  // its time counts towards the wait
    co_await Wait(kSplashHoldSec);

    // No frame passes from here to the end, so the warm-ups, the first level and the first screen
    // all fall into one frame.
    Shader::WarmUpAll();
    WarmUpRaycasters();
    Canvas::ForceUpdateAll();
    OnGameLoaded();
    // Repeated because OnGameLoaded has just opened a screen and changed the top panel.
    Canvas::ForceUpdateAll();
}

void EntryPoint::InitDebug() {
    if (GlobalConfig::DebugHotKeys) Scene::Find("LevelsBar")->Add<DebugLevelChanger>();
    // Set both ways, so the state these objects have in the scene does not matter. The result of
    // Find is used directly, so the names must match the scene's.
    for (const char* const aid : {"DebugFPS", "ScreenshotHand"})
        Scene::Find(aid)->setActive(GlobalConfig::DebugHotKeys);

    Text& watermark = parts_.developmentWatermark;
    watermark.object().setActive(GlobalConfig::DebugSoundProducersBuild);
    if (GlobalConfig::DebugSoundProducersBuild) watermark.setText(WithVersion(watermark.text()));
}

void EntryPoint::WarmUpRaycasters() {
    // The result is thrown away; the call makes the first raycast happen during loading instead of
    // at the player's first touch.
    EventSystem::Raycast({0, 0});
}

void EntryPoint::OnGameLoaded() {
    SharedData::isGameLoaded = true;
    // Raises the skips to the initial amount instead of adding it: with an initial 3, an income of
    // 1 becomes 3 and one of 5 stays 5.
    if (LocalSave::firstLaunch)
        SharedData::skipsIncome = std::max(SharedData::skipsIncome, GlobalConfig::InitialSkips);

    // Only an unfinished Tutorial goes straight to the board; every other mode opens behind the
    // main menu.
    const GameMode mode = ModeToResume();
    mode == GameMode::Tutorial ? StartGameplay(mode) : StartMainMenu(mode);
}

void EntryPoint::StartGameplay(GameMode mode) {
    // The flow starts before the screen is shown, so the interface opens on a mode that is already
    // set.
    parts_.gameplayFlow.StartFlow(mode);
    parts_.uiController.ShowGameplay(mode);
    parts_.uiController.UpdateTopPanelImmediately();
    parts_.uiController.UpdateTutorialElementsVisible();
}

void EntryPoint::StartMainMenu(GameMode mode) {
    parts_.gameplayFlow.StartFlow(mode);
    parts_.uiController.ShowMainMenu();
    parts_.uiController.UpdateTopPanelImmediately();
}

void EntryPoint::Update() {
    FreezeHunter::PingFromMainThread();
}

void EntryPoint::OnApplicationPause(bool isBackground) {
    isInBackground_ = isBackground;
    if (isBackground) {
        LocalNotifications::OnApplicationBackground();
        AchievementsController::UpdateAll(true);
        // The pings come from Update, and frames may stop in the background, which would look like
        // a freeze.
        FreezeHunter::Pause();
        // Saved last, so that what the calls above changed, such as the reminders' colours, is
        // stored too.
        LocalSave::Save();
    } else {
        Locale::CheckNewSystemLanguage();
        FreezeHunter::Resume();
        LocalNotifications::OnApplicationForeground();
        // Done here as well as in Loading, since a new day can begin while the game stays in
        // memory.
        DailyHints::TopUp();
        PlatformGameService::instance->LoadGameStateFromCloud();
    }
}

void EntryPoint::OnDestroy() {
    FreezeHunter::Stop();
    // Closing goes to the background first, which has set the reminders and saved the colours that they were
    // given; setting them again would give them colours that the store never learns.
    if (isInBackground_) return;
    // Reached only when the game closes without having gone to the background, so the reminders
    // are still to be set.
    LocalNotifications::OnApplicationBackground();
    // After the store has been cleared, nothing is flushed on the way out.
    if (!LocalSave::isCleared()) Preferences::Flush();  // the reminders' colours
}

}  // namespace lumbrel
