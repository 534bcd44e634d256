// Decides which elements of the HUD show. Whoever wants one hidden sets a reason of their own on it; it shows
// while no reason holds it and its own test does not hide it. Changes are animated from the next frame.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class CanvasGroup;
class MovesBar;
class Text;
class UIAttentionElement;

class UIElementsVisibleController final : public Component {
public:
    enum class Element {
        // The gameplay buttons.
        GameMenuButton,
        HintButton,
        UndoButton,
        SkinsButton,
        LockViewButton,

        SubLevelBar,
        TopPanel,
        Moves,
        TutorialLabel,

        // The temporary labels.
        SkinsLabel,
        GameMenuLabel,
        HintLabel,

        NumElements
    };

    enum class Reason {
        Popup = 1,
        LevelCompleteAnimation = 2,
        MainMenu = 4,
        Tutorial = 8,
        SkinsShop = 16,
        BonusLevel = 32,
        NeverShow = 64
    };

    struct Parts {
        CanvasGroup& gameMenuButton;
        UIAttentionElement& gameMenuAttention;
        CanvasGroup& gameHintButton;
        CanvasGroup& undoButton;
        CanvasGroup& skinsButton;
        CanvasGroup& lockViewButton;
        CanvasGroup& topPanel;
        MovesBar& movesLabel;
        Text& tutorialLabel;
        Text& hintLabel;
        Text& gameMenuLabel;
        Text& skinsLabel;
    };

    static constexpr float HiddenButtonScale = 0.8f;

    // Set on construction, so that animations can be built from it before Init.
    static inline UIElementsVisibleController* instance = nullptr;

    explicit UIElementsVisibleController(const Parts& parts) : parts_(parts) { instance = this; }

    // Every element starts hidden, without reasons.
    void Init();

    void HideElement(Element type, Reason reason);
    void ShowElement(Element type, Reason reason);
    void HideGameplayButtons(Reason reason);
    void ShowGameplayButtons(Reason reason);
    void HideTemporaryLabels(Reason reason);
    // Flashes the labels again. One that its own test hides keeps the reason.
    void ShowTemporaryLabels(Reason reason);

    // The same, as steps of an animation.
    Anim HideElementAnim(Element type, Reason reason);
    Anim ShowElementAnim(Element type, Reason reason);
    Anim HideGameplayButtonsAnim(Reason reason);
    Anim ShowGameplayButtonsAnim(Reason reason);
    Anim HideTemporaryLabelsAnim(Reason reason);
    Anim ShowTemporaryLabelsAnim(Reason reason);

private:
    struct ElementState {
        bool isVisible = false;
        int hideReasons = 0;
        bool autoPlayShow = true;
        std::function<bool()> extraReasonToHide;
        AnimPlayer showPlayer;
        AnimPlayer hidePlayer;

        bool isHiddenByOwnTest() const { return extraReasonToHide && extraReasonToHide(); }
        void SetVisible(bool visible);
    };

    void Update() override;

    ElementState& StateOf(Element type) { return buttonStates_[static_cast<std::size_t>(type)]; }
    ElementState& Define(Element type, const Anim& show, const Anim& hide,
                         std::function<bool()> hideTest = {});
    void DefineButton(Element type, CanvasGroup& view, std::function<bool()> hideTest = {});
    void DefineTemporaryLabel(Element type, Text& label, std::function<bool()> hideTest);
    void ForceShowAgainElement(Element type, Reason reason);

    const Parts parts_;
    std::array<ElementState, static_cast<std::size_t>(Element::NumElements)> buttonStates_;
};

}  // namespace lumbrel
