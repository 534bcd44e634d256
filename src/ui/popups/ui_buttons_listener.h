// What the buttons of the popups, the HUD and the main menu do. It keeps no state, so a scene binds a button
// straight to a handler: `UIButtonsListener::OnHintClick`.
#pragma once

namespace lumbrel {

struct UIButtonsListener {
    // ---- The HUD and the main menu

    static void OnGameMenuOpenClick();
    static void OnHintClick();
    static void OnUndoClick();
    static void OnSkinsShopClick();
    static void OnMainMenuBoardPush();
    static void OnShowTestPopupClick();

    // ---- The game menu

    static void OnRestartClick();
    static void OnGameMenuMainMenuClick();
    static void OnOptionsClick();
    static void OnGameServiceClick();
    static void OnTutorialClick();

    // ---- Options

    static void OnMoreOptionsClick();
    static void OnCreditsClick();
    static void OnChangeLanguage();
    static void OnNotificationsClick();
    static void OnSoundsClick();
    static void OnVibrationClick();
    static void OnNonPersonalizedAdsClick();
    static void OnPrivacyPolicyClick();
    static void OnClearProgress();
    static void OnClearProgressConfirm();

    // ---- The game service

    static void OnSignOutGameServiceClick();
    static void OnAchievementsClick();
    static void OnLeaderboardsClick();

    // ---- Answers to messages

    static void OnPopupCloseClick();
    static void OnMovesLostYes();
    static void OnMovesLostNo();
    static void OnLastLevelPopupClick();
    static void OnBetterProgressFoundClick();
    static void OnRateNowClick();
};

}  // namespace lumbrel
