// The root of the interface. It knows which screen is up, and everyone else reaches popups, the skins shop,
// the HUD and the colour theme through it.
#pragma once

#include <functional>
#include <optional>

#include "core/game_mode.h"
#include "engine/scene/component.h"

namespace lumbrel {

class BoardPosition;
class CrystalAnimation;
class LevelsBarController;
class MainAnimations;
class ModeAndLevel;
class MovesBar;
class PopupButton;
class PopupsController;
class SkinsShop;
class UIColor;
class UIElementsVisibleController;
struct VisualSetSO;
enum class PopupButtonId : int;
enum class PopupType : int;

class UIController final : public Component {
public:
    LUMBREL_NESTED_ENUM(State, int, None, Gameplay, MainMenu);

    struct Parts {
        const VisualSetSO& mainMenuVisualSet;
        MainAnimations& mainAnimations;
        SceneObject& mainMenu;
        UIColor& uiColor;
        BoardPosition& boardPosition;
        PopupsController& popupsController;
        UIElementsVisibleController& elementsVisible;
        LevelsBarController& levelsBar;
        ModeAndLevel& modeAndLevel;
        MovesBar& movesBar;
        SkinsShop& skinsShop;
        CrystalAnimation& crystalAnimation;
    };

    static inline UIController* instance = nullptr;

    explicit UIController(const Parts& parts) : parts_(parts) {}

    Signal<> onGameplayEnter;
    Signal<> onGameplayExit;
    Signal<> onPopupShown;
    Signal<> onPopupHidden;
    Signal<> onSkinShopShown;
    Signal<> onSkinShopHidden;

    State state() const { return state_; }
    // True until the popup has finished closing.
    bool atPopup() const;
    bool atSkinShop() const;
    bool isMainAnimationPlaying() const;
    // Play is on the screen with nothing over it and no transition under way.
    bool atPlainGameplay() const;
    // That screen is the one wanted, with no popup or shop asked for over it. A button that leads off a
    // screen asks this first: it can still be pressed as it fades, or by a second finger in the same frame.
    bool isUncovered(State screen) const;
    const PopupsController& popupsController() const { return parts_.popupsController; }

    void Init();

    // ---- Screens

    void ShowMainMenu();
    void ShowGameplay(GameMode gameMode);
    // Whether it opens: not over a popup, nor off the gameplay screen.
    bool ShowSkinsShop(bool withButton);
    void HideSkinsShop();

    // ---- Popups

    void ShowPopup(PopupType popupType, std::function<void()> onShown = {});
    void ShowPopupWithTimeout(PopupType popupType, float timeoutSec, std::function<void()> onShown = {});
    void HidePopup(bool force = false);
    void HidePleaseWaitPopup();
    // Null when the shown popup has no such button.
    PopupButton* GetPopupButton(PopupButtonId id) const;

    // ---- The HUD and the theme

    void ApplyVisualSet(const VisualSetSO& visualSet);
    void UpdateTopPanelImmediately();
    void UpdateTutorialElementsVisible();
    void HideSkinsButtonAtBonusLevel();
    void ShowSkinsButtonAfterBonusLevel();

    // The one prompt, if any, that the start of a sub-level brings.
    void ShowSomethingAtSubLevelBegan();
    // Called when the popup's closing transition has ended.
    void OnPopupHidden() {}

private:
    void Update() override;
    bool isSkinsShopWanted() const;
    void HideHudForMainMenu();
    void PushPopup(PopupType popupType, std::optional<float> timeoutSec, std::function<void()> onShown);

    const Parts parts_;
    State state_ = State::None;
    const VisualSetSO* visualSet_ = nullptr;
};

}  // namespace lumbrel
