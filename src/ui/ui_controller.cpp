/*
 * Switches between the main menu and play, and opens popups and the skins shop over them. Requests
 * are checked against the current state, handed to the part that carries them out, and announced
 * through signals. state_ changes as soon as a screen is asked for, while the transition may still
 * be running. For that reason some checks ask what is on the screen (atPopup, atSkinShop) and
 * others what has been requested (isUncovered, isSkinsShopWanted). Init has to run first, as it
 * sets the instance through which others get here.
 */
#include "ui/ui_controller.h"

#include "core/global_config.h"
#include "core/shared_data.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/log.h"
#include "flow/transitions/main_animations.h"
#include "lib/anim/base_anim.h"
#include "puzzle/view/board/board_position.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "services/ads/game_ads.h"
#include "services/classic_app_review.h"
#include "ui/hud/mode_and_level.h"
#include "ui/hud/moves_bar.h"
#include "ui/hud/ui_elements_visible_controller.h"
#include "ui/levels_bar/levels_bar_controller.h"
#include "ui/popups/popup_type.h"
#include "ui/popups/popups_controller.h"
#include "ui/shop/skins_shop.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

using Element = UIElementsVisibleController::Element;
using Reason = UIElementsVisibleController::Reason;

// For calls that do not fit the current state: they are logged and otherwise ignored.
void LogStateError() {
    Log::Error("UI: State Error");
}

}  // namespace

bool UIController::atPopup() const {
    return parts_.popupsController.isPopupShown();
}

bool UIController::atSkinShop() const {
    return parts_.skinsShop.isShown();
}

bool UIController::isMainAnimationPlaying() const {
    return parts_.mainAnimations.isPlaying();
}

bool UIController::atPlainGameplay() const {
    return state_ == State::Gameplay && !atPopup() && !atSkinShop() && !isMainAnimationPlaying();
}

// Stricter than looking at the screen: a popup that is only queued, or a shop whose transition has
// not begun, already counts as covering it. A running transition alone does not, unlike in
// atPlainGameplay.
bool UIController::isUncovered(State screen) const {
    return state_ == screen && parts_.popupsController.requestCount() == 0 && !isSkinsShopWanted();
}

void UIController::Init() {
    Log::Info("UI: Init");
    // Set before the parts are initialised, so that whatever they reach through the instance finds
    // it.
    instance = this;
    // Comes before the HUD is held away further down, which goes through this same controller.
    parts_.elementsVisible.Init();
    parts_.popupsController.Init();
    // A shop whose transition still waits its turn is not shown yet, but counts.
    parts_.popupsController.canShowPopup = [this] { return !atSkinShop() && !isSkinsShopWanted(); };
    parts_.levelsBar.Init();
    parts_.skinsShop.Init();
    parts_.movesBar.Init();
    parts_.mainMenu.setActive(true);
    // Under the loading screen, until a screen is chosen, the HUD is held away as the main menu holds it.
    // Otherwise it would show there and then leave again when play or the menu comes.
    HideHudForMainMenu();

    if (GlobalConfig::DebugNoHintButton) {
        // Nothing in this class shows an element again for the NeverShow reason, so these two stay
        // hidden for good as far as it is concerned.
        parts_.elementsVisible.HideElement(Element::HintButton, Reason::NeverShow);
        parts_.elementsVisible.HideElement(Element::HintLabel, Reason::NeverShow);
    }
}

void UIController::Update() {
    if (!Input::WasPressedThisFrame(Key::Escape)) return;
    Log::Info("UI: Back button");

    // Under the loading screen the interface has nothing to act on yet.
    if (state_ == State::None) return Application::Quit();

    // The topmost target gets the key first. A popup's back button drawn over the menu is
    // therefore used before quitting is considered.
    if (DefaultButton* const target = DefaultButton::FindBackTarget()) {
        target->onClickEvent();
    } else if (state_ == State::MainMenu && !atPopup() && !isMainAnimationPlaying()) {
        // In play the target is missing only for a moment, while the buttons are away for an animation.
        Application::Quit();
    }
}

// ---- Screens

void UIController::ShowMainMenu() {
    Log::Info("UI: Show main menu");
    if (state_ == State::MainMenu) return;

    parts_.mainAnimations.ShowMainMenu();
    // Listeners to onGameplayExit still read Gameplay from state(), because state_ changes only at
    // the end of this method.
    if (state_ == State::Gameplay) {
        onGameplayExit();
        if (atPopup()) parts_.popupsController.HidePopup(true);
    } else {
        // Only None gets here, as MainMenu has returned above. There is no play to leave, so the
        // menu and the HUD are set directly.
        parts_.mainMenu.setActive(true);
        HideHudForMainMenu();
    }
    ApplyVisualSet(parts_.mainMenuVisualSet);
    // AttentionController reads this flag and stops pointing the player to the menu buttons.
    SharedData::mainMenuFound = true;
    state_ = State::MainMenu;
}

void UIController::HideHudForMainMenu() {
    parts_.elementsVisible.HideGameplayButtons(Reason::MainMenu);
    parts_.elementsVisible.HideTemporaryLabels(Reason::MainMenu);
    for (const Element element : {Element::TopPanel, Element::SubLevelBar, Element::Moves}) {
        parts_.elementsVisible.HideElement(element, Reason::MainMenu);
    }
}

void UIController::ShowGameplay(GameMode gameMode) {
    Log::Info("UI: Show gameplay");
    if (state_ == State::Gameplay) return LogStateError();

    // Play straight from the loading screen: Init left the menu active, so it is switched off
    // here, and the board is sent to its place for play.
    if (state_ == State::None) {
        parts_.mainMenu.setActive(false);
        parts_.boardPosition.MoveToGameplayPositionAnim(0)->StartAnimation();
    }
    parts_.mainAnimations.ShowGameplay(gameMode);
    // Set before the signal, so listeners to onGameplayEnter already read Gameplay.
    state_ = State::Gameplay;
    onGameplayEnter();
}

bool UIController::ShowSkinsShop(bool withButton) {
    Log::Info("UI: Show skins shop");
    // Nothing has been touched yet, so a refused call leaves no trace and the caller learns of it
    // from the result.
    if (!isUncovered(State::Gameplay)) return false;

    // Crystals still in flight are collected before the shop is prepared and its transition
    // requested. PushPopup does the same before the game menu.
    parts_.crystalAnimation.CollectParticlesImmidiate();
    // Showing the button also puts the skins back at their height above it, so this is settled
    // before the transition is asked for.
    parts_.skinsShop.setButtonVisible(withButton);
    parts_.skinsShop.Show();
    parts_.mainAnimations.ShowSkinsShop();
    onSkinShopShown();
    return true;
}

void UIController::HideSkinsShop() {
    Log::Info("UI: Hide skins shop");
    if (!isSkinsShopWanted()) return;  // a second tap while it closes

    parts_.mainAnimations.HideSkinsShop();
    onSkinShopHidden();
}

// What has been asked for, not what is visible. While the shop closes, this can be false with
// atSkinShop() still true.
bool UIController::isSkinsShopWanted() const {
    return parts_.mainAnimations.state() == MainAnimations::State::GameplaySkinsShop;
}

// ---- Popups

void UIController::ShowPopup(PopupType popupType, std::function<void()> onShown) {
    Log::Info("UI: Show popup: {}", Name(popupType));
    PushPopup(popupType, std::nullopt, std::move(onShown));
}

void UIController::ShowPopupWithTimeout(PopupType popupType, float timeoutSec,
                                        std::function<void()> onShown) {
    Log::Info("UI: Show popup with timeout: {}", Name(popupType));
    PushPopup(popupType, timeoutSec, std::move(onShown));
}

void UIController::PushPopup(PopupType popupType, std::optional<float> timeoutSec,
                             std::function<void()> onShown) {
    if (popupType == PopupType::GameMenu) parts_.crystalAnimation.CollectParticlesImmidiate();
    // The caller's own callback runs before the general signal. It is tested first because it is
    // empty by default, and calling an empty std::function throws.
    const auto reportShown = [this, onShown = std::move(onShown)] {
        if (onShown) onShown();
        onPopupShown();
    };
    parts_.popupsController.ShowPopup(popupType, reportShown, timeoutSec);
}

void UIController::HidePopup(bool force) {
    Log::Info("UI: Hide popup");
    if (!atPopup()) return LogStateError();
    parts_.popupsController.HidePopup(force);
    // Fired once hiding has been asked for. The popup may still be closing, so listeners can find
    // atPopup() true.
    onPopupHidden();
}

void UIController::HidePleaseWaitPopup() {
    // The type check keeps a late call from closing some other popup that has come up meanwhile.
    if (atPopup() && parts_.popupsController.popupType() == PopupType::PleaseWait) HidePopup(true);
}

PopupButton* UIController::GetPopupButton(PopupButtonId id) const {
    return parts_.popupsController.GetButton(id);
}

// ---- The HUD and the theme

void UIController::ApplyVisualSet(const VisualSetSO& visualSet) {
    // std::exchange stores the new set and returns the old one, so applying the same set twice
    // does the work once. The pointer starts as null, so the first set always goes through. The
    // set is kept by address and must stay alive.
    if (std::exchange(visualSet_, &visualSet) != &visualSet) parts_.uiColor.ApplyVisualSet(visualSet);
}

void UIController::UpdateTopPanelImmediately() {
    parts_.levelsBar.Reset();
    parts_.modeAndLevel.UpdateTexts();
}

void UIController::UpdateTutorialElementsVisible() {
    UIElementsVisibleController& hud = parts_.elementsVisible;
    for (const Element element :
         {Element::HintButton, Element::UndoButton, Element::SkinsButton, Element::LockViewButton}) {
        // Works in both directions, so it is to be called again whenever the tutorial begins or
        // ends. The skins button is also hidden at bonus levels, under a separate reason, and each
        // reason is lifted by its own call.
        SharedData::isTutorial() ? hud.HideElement(element, Reason::Tutorial)
                                 : hud.ShowElement(element, Reason::Tutorial);
    }
}

void UIController::HideSkinsButtonAtBonusLevel() {
    parts_.elementsVisible.HideElement(Element::SkinsButton, Reason::BonusLevel);
}

void UIController::ShowSkinsButtonAfterBonusLevel() {
    parts_.elementsVisible.ShowElement(Element::SkinsButton, Reason::BonusLevel);
}

void UIController::ShowSomethingAtSubLevelBegan() {
    // A rating popup uses up this sub-level's turn, and starting the ads then waits for a later
    // one. They start once, from level number 2 on.
    if (ClassicAppReview::TryShowRatePopup()) return;
    if (!GameAds::inited() && SharedData::currentLevel.levelNum > 1) GameAds::Init();
}

}  // namespace lumbrel
