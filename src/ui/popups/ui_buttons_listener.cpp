/*
 * Turns a click into calls on the UI controller, the game flow, the settings or the platform
 * services. The flow, the UI and the game service are reached through their singletons; a setting
 * is changed first, then saved, then shown on its button. Popups form a stack, so showing one from
 * another covers it, and hiding it brings the lower one back.
 */
#include "ui/popups/ui_buttons_listener.h"

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "core/text/locale.h"
#include "engine/os/application.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "lib/anim/global_player.h"
#include "services/ads/game_ads.h"
#include "services/analytics/game_analytics.h"
#include "services/classic_app_review.h"
#include "services/game_service/achievements_controller.h"
#include "services/game_service/events_controller.h"
#include "services/game_service/platform_game_service.h"
#include "services/links.h"
#include "services/local_notifications.h"
#include "ui/popups/popup_button.h"
#include "ui/popups/popups_controller.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using Icon = PopupParameters::ButtonSprite;

// Seconds. The waiting popup and the delayed quit share this limit.
constexpr float kClearProgressTimeout = 5;

UIController& UI() {
    return *UIController::instance;
}

GameplayStateFlow& Flow() {
    return *GameplayStateFlow::instance;
}

PlatformGameService& GameService() {
    return *PlatformGameService::instance;
}

// Leaving closes one popup only; any under it would come up over the main menu.
void LeaveForMainMenu() {
    while (UI().popupsController().requestCount() > 1) UI().HidePopup(true);
    // One request at most is left here. The pops above are forced because an unforced one is
    // refused while the window changes its content: with three requests, the first pop starts such
    // a change, and the loop would never end.
    UI().ShowMainMenu();
}

// Redraws a switch in place, since the open popup was built with the setting as it was before the
// click.
void ShowSwitch(PopupButtonId id, Icon whenOn, bool isOn) {
    PopupButton* const button = UI().GetPopupButton(id);
    // Null when the window does not show this button; only the redraw is dropped then.
    if (!button) return;
    button->SetSprite(PopupParameters::SwitchSprite(whenOn, isOn));
    button->SetOffCircleVisible(!isOn);
}

// Signed out, the click is spent on the sign-in alone: `show` is not kept for later, so the view
// takes another click.
void OpenServiceView(void (PlatformGameService::*show)()) {
    if (!GameService().isLoggedIn()) {
        GameService().ForceSignIn();
        return;
    }
    AchievementsController::UpdateAll(true);
    GlobalPlayer::NextFrameCall([show] { (GameService().*show)(); });
}

void OnHintVideoEnded(bool wasWatched) {
    // The flow can refuse the hint even after a full video; then nothing is counted and an open
    // popup stays.
    if (!wasWatched || !Flow().TryApplyHint()) return;
    GameAnalytics::OnHintApplied();
    if (UI().atPopup()) UI().HidePopup();
}

// A credit, or with none left a video, for a hint.
void PayForHint() {
    if (SharedData::totalSkips() <= 0) {
        GameAds::ShowRewardedAdsWithErrorPopups(OnHintVideoEnded);
    } else if (Flow().TryApplyHint()) {
        // Counted after the flow has taken the hint, so a refused one costs no credit.
        ++SharedData::skipsExpense;
    }
}

}  // namespace

// ---- The HUD and the main menu

void UIButtonsListener::OnGameMenuOpenClick() {
    if (UI().isUncovered(UIController::State::Gameplay)) UI().ShowPopup(PopupType::GameMenu);
}

void UIButtonsListener::OnHintClick() {
    if (Flow().state() != GameplayStateFlow::State::Playing) return;
    GameAnalytics::OnHintClicked();
    // PayForHint runs now if the hint can be applied; otherwise the flow gets it as a callback,
    // and no credit is spent or video started here.
    Flow().canApplyHint() ? PayForHint() : Flow().KeepHint(PayForHint);
}

void UIButtonsListener::OnUndoClick() {
    Flow().TryUndo();
    SharedData::undoButtonClicked = true;
}

void UIButtonsListener::OnSkinsShopClick() {
    if (!UI().ShowSkinsShop(true)) return;
    // The exchange returns the old flag, so only the first successful opening saves.
    if (!std::exchange(SharedData::skinsShopFound, true)) LocalSave::Save();
}

void UIButtonsListener::OnMainMenuBoardPush() {
    UI().ShowGameplay(SharedData::currentLevel.gameMode);
}

void UIButtonsListener::OnShowTestPopupClick() {
    UI().ShowPopup(PopupType::VideoNotReady);
}

// ---- The game menu. It is not left while a solved board waits to be credited.

void UIButtonsListener::OnRestartClick() {
    if (Flow().TryRestartLevel()) UI().HidePopup();
}

void UIButtonsListener::OnGameMenuMainMenuClick() {
    if (Flow().isCompletionPending()) return;
    if (SharedData::isTutorial()) Flow().BackFromTutorial();
    LeaveForMainMenu();
}

void UIButtonsListener::OnTutorialClick() {
    if (Flow().isCompletionPending()) return;
    const bool isRaise = SharedData::currentLevel.gameMode == GameMode::Raise;
    Flow().StartTutorial(isRaise ? GameMode::TutorialRaise : GameMode::Tutorial);
    UI().HidePopup();
}

void UIButtonsListener::OnOptionsClick() {
    UI().ShowPopup(PopupType::Options);
}

void UIButtonsListener::OnGameServiceClick() {
    if (GameService().isLoggedIn()) {
        UI().ShowPopup(PopupType::GooglePlayGames);
    } else {
        GameService().ForceSignIn();
    }
}

// ---- Options

void UIButtonsListener::OnMoreOptionsClick() {
    UI().ShowPopup(PopupType::MoreOptions);
}

void UIButtonsListener::OnCreditsClick() {
    UI().ShowPopup(PopupType::Credits);
    // The old flag is true from the second visit on, so the achievement is not updated again.
    if (!std::exchange(SharedData::creditsFound, true))
        AchievementsController::Update(AchievementId::ach_check_credits);
}

void UIButtonsListener::OnChangeLanguage() {
    Locale::SetNextLanguage();
    LocalSave::Save();
}

void UIButtonsListener::OnNotificationsClick() {
    // Flipped first, so that the save, the event and the switch below see the new value. The event
    // goes out on switching off only.
    LocalNotifications::enabled = !LocalNotifications::enabled;
    LocalSave::Save();
    if (!LocalNotifications::enabled) EventsController::OnNotificationsOff();
    ShowSwitch(PopupButtonId::Notifications, Icon::Notifications, LocalNotifications::enabled);
}

void UIButtonsListener::OnSoundsClick() {
    Sound::ToggleSoundsMute();
    LocalSave::Save();
    ShowSwitch(PopupButtonId::Sound, Icon::Sound, Sound::isSoundOn());
}

void UIButtonsListener::OnVibrationClick() {
    SharedData::vibrationOn = !SharedData::vibrationOn;
    LocalSave::Save();
    ShowSwitch(PopupButtonId::Vibration, Icon::Vibration, SharedData::vibrationOn);
}

void UIButtonsListener::OnNonPersonalizedAdsClick() {
    GameAds::setPersonalizedAds(false);
    UI().HidePopup();
}

void UIButtonsListener::OnPrivacyPolicyClick() {
    Links::OpenPrivacyPolicy();
}

void UIButtonsListener::OnClearProgress() {
    UI().ShowPopup(PopupType::ClearProgress);
}

void UIButtonsListener::OnClearProgressConfirm() {
    UI().ShowPopupWithTimeout(PopupType::PleaseWait, kClearProgressTimeout);
    LocalSave::Clear();
    // Quit is the callback here, so a cloud that answers early ends the game before the delayed
    // call does.
    GameService().ClearGameStateInCloud(Application::Quit);
    // Nothing is saved from here on, so play must not go on even if the cloud never answers.
    GlobalPlayer::DelayCall(kClearProgressTimeout, Application::Quit);
}

// ---- The game service

void UIButtonsListener::OnSignOutGameServiceClick() {
    // The sign-out's callback closes the popup, not the click itself. Without a login the click
    // does nothing.
    if (GameService().isLoggedIn()) GameService().SignOut(OnPopupCloseClick);
}

void UIButtonsListener::OnAchievementsClick() {
    OpenServiceView(&PlatformGameService::ShowAchievements);
}

void UIButtonsListener::OnLeaderboardsClick() {
    OpenServiceView(&PlatformGameService::ShowLeaderboards);
}

// ---- Answers to messages

void UIButtonsListener::OnPopupCloseClick() {
    UI().HidePopup();
}

void UIButtonsListener::OnMovesLostYes() {
    Flow().AddExtraMoves();
    UI().HidePopup();
}

void UIButtonsListener::OnMovesLostNo() {
    Flow().ApplyFail();
    UI().HidePopup();
}

void UIButtonsListener::OnLastLevelPopupClick() {
    if (UI().state() == UIController::State::Gameplay) {
        LeaveForMainMenu();
    } else {
        UI().HidePopup();
    }
}

void UIButtonsListener::OnBetterProgressFoundClick() {
    if (SharedData::currentLevel.gameMode == GameMode::Tutorial) {
        // The mode is changed before the level is looked up, because the lookup below is keyed by
        // the current mode: still in the tutorial, it would read the tutorial's progress instead
        // of Normal's.
        Flow().ChangeGameMode(GameMode::Normal, /*updateTopPanel=*/true);
        UI().UpdateTutorialElementsVisible();
        SharedData::mainTutorialCompleted = true;
    }
    Flow().ChangeLevelImmidiate(SharedData::progress[SharedData::currentLevel.gameMode].levelNum, 0);
    UI().HidePopup();
}

void UIButtonsListener::OnRateNowClick() {
    Links::Open(GlobalConfig::RateUsUrl);
    // Set on the click, whether or not a rating follows, and before the save below, which would
    // otherwise miss it.
    ClassicAppReview::rateUsDone = true;
    OnPopupCloseClick();
    LocalSave::Save();
}

}  // namespace lumbrel
