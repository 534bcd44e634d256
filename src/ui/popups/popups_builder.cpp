/*
 * Describes the content of the game's popups, one function for a type, and looks the function up
 * in a table. The functions run anew on every Build and read the present settings, such as sound,
 * notifications and the tutorial, so a popup has to be built again to show a changed one. Two
 * helpers set the common forms: Menu starts a column with its back button, and Message makes a
 * small card with its answers in a row.
 */
#include "ui/popups/popups_builder.h"

#include <algorithm>
#include <stdexcept>

#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "engine/os/application.h"
#include "services/ads/game_ads.h"
#include "services/local_notifications.h"
#include "ui/popups/ui_buttons_listener.h"

namespace lumbrel {
namespace {

using Builder = PopupParameters::Builder;
using Button = PopupParameters::Button;
using Icon = PopupParameters::ButtonSprite;
using Listener = UIButtonsListener;

// ---- Menus: a column of buttons, listed from the bottom up

Builder Menu() {
    Builder menu;
    // Added first, so it takes slot 0, the lowest, and the big gap comes right above it.
    menu.BigSpaceFromFirstButton().AddBackButton(Listener::OnPopupCloseClick);
    return menu;
}

// The button must come with its picture for on, and only with one whose off picture is the next
// value: Sound is 21 and becomes SoundOff, 22. The id is what lets GetButton find the switch
// later.
void MakeSwitch(Button& button, PopupButtonId id, bool isOn) {
    button.id = id;
    button.sprite = PopupParameters::SwitchSprite(button.sprite, isOn);
    button.offCircleVisible = !isOn;
}

Builder GameMenu() {
    Builder menu;
    // The back key leads on to the main menu, not back to the board.
    menu.BigSpaceFromFirstButton().AddBackButton(Listener::OnPopupCloseClick).isBackButton = false;
    menu.AddButton("[Button_MainMenu]", Icon::Menu, 0xFF8500, Listener::OnGameMenuMainMenuClick)
        .SetAsBackButton()
        .SetAttentionSignId(AttentionController::ElementId::MainMenuButton);
    menu.AddButton("[Button_Options]", Icon::Options, 0x055BD8, Listener::OnOptionsClick);
    menu.AddButton("[Button_GooglePlay]", Icon::GooglePlayGames, 0xABC638, Listener::OnGameServiceClick);
    // Left out during the tutorial, in which case Restart moves down from slot 5 to slot 4.
    if (!SharedData::isTutorial()) {
        menu.AddButton("[Button_HowToPlay]", Icon::HowToPlay, 0x4FB779, Listener::OnTutorialClick);
    }
    menu.AddButton("[Button_Restart]", Icon::Restart, 0x33CAFF, Listener::OnRestartClick);
    return menu;
}

Builder Options() {
    Builder menu = Menu();
    menu.AddButton("[Button_More]", Icon::More, 0xFFAA00, Listener::OnMoreOptionsClick);
    menu.AddButton("[Button_Credits]", Icon::Credits, 0x33CAFF, Listener::OnCreditsClick);
    menu.AddButton("[LangName]", Icon::Language, 0x4EAF54, Listener::OnChangeLanguage);
    MakeSwitch(menu.AddButton("[Button_Notifications]", Icon::Notifications, 0xFF8500,
                              Listener::OnNotificationsClick),
               PopupButtonId::Notifications, LocalNotifications::enabled);
    // Added last, so sound is the top button of the column.
    MakeSwitch(menu.AddButton("[Button_Sounds]", Icon::Sound, 0x8C37DD, Listener::OnSoundsClick),
               PopupButtonId::Sound, Sound::isSoundOn());
    return menu;
}

Builder MoreOptions() {
    Builder menu = Menu();
    // Offered only while personalized ads are on; without it the buttons that follow move down one
    // slot. Its label joins two keys with a space, which also lets the button wrap it.
    if (GameAds::personalizedAds()) {
        menu.AddButton("[Button_OptOut_Off_A] [Button_OptOut_Off_B]", Icon::OptOut, 0xD33C39,
                       Listener::OnNonPersonalizedAdsClick);
    }
    menu.AddButton("[Button_Privacy]", Icon::Privacy, 0x4EAF54, Listener::OnPrivacyPolicyClick);
    menu.AddButton("[Button_ClearProgress]", Icon::TrashBin, 0xFF8500, Listener::OnClearProgress);
    return menu;
}

Builder GooglePlayGames() {
    Builder menu = Menu();
    menu.AddButton("[Button_SignOut]", Icon::LogOut, 0xFF8500, Listener::OnSignOutGameServiceClick);
    menu.AddButton("[Button_Leaderboards]", Icon::Leaderboards, 0xB2CB39, Listener::OnLeaderboardsClick);
    menu.AddButton("[Button_Achievements]", Icon::Achievements, 0xB2CB39, Listener::OnAchievementsClick);
    return menu;
}

Builder Credits() {
    const std::string text =
        "<size=70>LUMBREL</size>\r\n\r\n[Credits_A] "
        "\r\n[Credits_B]\r\n\r\n[Credits_C]\r\n\r\n[Credits_D]\r\n\r\n"
        "[Credits_E]\r\n\r\n[Credits_F]\r\n\r\n[Credits_G] ";
    // The version goes on the same line as the last key. Returning the chain is fine although it
    // hangs on a temporary: the setters return a reference, and the builder is copied out before
    // the temporary ends.
    return Menu().HideBoard().SetMainText(text + std::string(Application::version()));
}

// ---- Messages: a card with its answers side by side

Builder Message(std::string text) {
    // The row's pool holds two buttons, so a message should have no more than two answers.
    return Builder().SetSmallSize().SetHorizontalButtons().SetMainText(std::move(text));
}

Builder Notice(std::string text, PopupParameters::Action onContinue) {
    Builder notice = Message(std::move(text));
    // Stands on its own because it returns the button and not the builder, so it can't be part of
    // a returned chain.
    notice.AddContinueButton(std::move(onContinue));
    return notice;
}

Builder MovesLost() {
    Builder message = Message("[MovesLost_A]\r\n\r\n[MovesLost_B]").DontHideTopPanel().HideBoard();
    // Only the label is replaced; sound, highlight and picture remain those of a Yes. Being added
    // first, it stands where reading starts.
    message.AddYesButton(Listener::OnMovesLostYes, /*isMainColor=*/true).text = "[Free]";
    message.AddNoButton(Listener::OnMovesLostNo, /*isMainColor=*/false);
    return message;
}

Builder VideoNotReady() {
    return Notice(
               "[VideoNotReady_A]\r\n\r\n[VideoNotReady_B]\r\n[VideoNotReady_C]\r\n[VideoNotReady_D]\r\n"
               "[VideoNotReady_E]",
               Listener::OnPopupCloseClick)
        .HideBoard();
}

Builder NoInternet() {
    return Notice(
               "[InternetConnection_A]\r\n\r\n[InternetConnection_B]\r\n[InternetConnection_C]\r\n"
               "[InternetConnection_D]\r\n[InternetConnection_E]\r\n[InternetConnection_F]\r\n"
               "[InternetConnection_G]",
               Listener::OnPopupCloseClick)
        .HideBoard();
}

Builder ClearProgress() {
    Builder message =
        Message("[ClearProgress_A]\r\n[ClearProgress_B]\r\n[ClearProgress_C]\r\n[ClearProgress_D]")
            .HideBoard();
    // Here No carries the main colour and comes first, and Yes gives up its highlight, so the card
    // draws the eye to the answer that keeps the progress. The back key gives that answer too.
    message.AddNoButton(Listener::OnPopupCloseClick, /*isMainColor=*/true);
    message.AddYesButton(Listener::OnClearProgressConfirm, /*isMainColor=*/false).isHighlighted = false;
    return message;
}

Builder PleaseWait() {
    // Has no buttons, so nothing in this content can close it, not even the back key. The column
    // layout then gives it a button height of 0.
    return Builder().SetSmallSize().DontHideTopPanel().SetMainText("[PleaseWait_A]");
}

Builder LastLevel() {
    // Unlike the other notices, this one does not hide the board. The back key runs the same
    // handler as the button.
    return Notice(
        "[LastLevelComplete_A]\r\n\r\n[LastLevelComplete_B]\r\n[LastLevelComplete_C]\r\n"
        "[LastLevelComplete_D]\r\n[LastLevelComplete_E]\r\n[LastLevelComplete_F]",
        Listener::OnLastLevelPopupClick);
}

Builder BetterProgress() {
    return Notice(
               "[FoundBetterProgress_A]\r\n\r\n[FoundBetterProgress_B]\r\n[FoundBetterProgress_C]\r\n"
               "[FoundBetterProgress_D]",
               Listener::OnBetterProgressFoundClick)
        .HideBoard();
}

Builder RateUs() {
    Builder message = Message("[RateUs_A]\r\n\r\n[RateUs_B]\r\n[RateUs_C]\r\n[RateUs_D]").HideBoard();
    // Putting it off is the back button, so the back key closes the card without rating.
    message.AddBackButton("[Button_MaybeLater]", Icon::Cancel, Listener::OnPopupCloseClick);
    message.AddButton("[Button_RateNow]", Icon::Yes, Button::YesColor, Listener::OnRateNowClick);
    return message;
}

struct Entry {
    PopupType type;
    // A function and not finished content, so that the settings are read when the popup is asked
    // for and not when the table is set up.
    Builder (*describe)();
};

constexpr Entry kCatalogue[] = {
    {PopupType::GameMenu, GameMenu},
    {PopupType::Options, Options},
    {PopupType::MoreOptions, MoreOptions},
    {PopupType::MovesLost, MovesLost},
    {PopupType::GooglePlayGames, GooglePlayGames},
    {PopupType::Credits, Credits},
    {PopupType::VideoNotReady, VideoNotReady},
    {PopupType::NoInternet, NoInternet},
    {PopupType::ClearProgress, ClearProgress},
    {PopupType::PleaseWait, PleaseWait},
    {PopupType::LastLevel, LastLevel},
    {PopupType::BetterProgress, BetterProgress},
    {PopupType::RateUs, RateUs},
};

}  // namespace

PopupParameters PopupsBuilder::Build(PopupType type) {
    const Entry* const entry = std::ranges::find(kCatalogue, type, &Entry::type);
    // Undefined ends here as well. A new popup type needs a row in the table, or building it
    // throws.
    if (entry == std::end(kCatalogue)) throw std::invalid_argument("Unknown popup type");

    PopupParameters parameters = entry->describe().Build();
    // The describing functions leave the type at Undefined, so it is filled in here, in one place
    // for the whole table.
    parameters.type = type;
    return parameters;
}

}  // namespace lumbrel
