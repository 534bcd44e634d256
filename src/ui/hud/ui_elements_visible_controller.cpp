/*
 * Keeps for each HUD element a show clip, a hide clip, a set of reason bits and, for some, a test
 * of its own. Hiding or showing an element as a rule only changes its bits; Update then weighs
 * bits and test on every frame and starts a clip when the outcome changes. Temporary labels
 * differ: Update may hide them but does not show them, and their flash is started directly by
 * ForceShowAgainElement. Init has to run first, since it fills the players.
 */
#include "ui/hud/ui_elements_visible_controller.h"

#include "core/shared_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_view.h"
#include "services/ads/game_ads.h"
#include "ui/hud/moves_bar.h"
#include "ui/ui_controller.h"
#include "ui/widgets/ui_attention_element.h"

namespace lumbrel {
namespace {

using Element = UIElementsVisibleController::Element;

constexpr Element kGameplayButtons[] = {Element::GameMenuButton, Element::HintButton, Element::UndoButton,
                                        Element::SkinsButton, Element::LockViewButton};
constexpr Element kTemporaryLabels[] = {Element::SkinsLabel, Element::GameMenuLabel, Element::HintLabel};

constexpr float kButtonFadeTime = 0.1f;

// The object is switched on and made transparent before the fade. The scale is not reset, so the
// button grows from the 0.8 that the hide clip left.
Anim DefaultButtonShowAnim(CanvasGroup& view) {
    return Anims::SetActive(view, true) + Anims::Alpha(view, 0)
           + (Anims::Alpha(view, 1) * Anims::LocalScale(view, 1)).SetDuration(kButtonFadeTime);
}

// Switching off comes after the fade, which would otherwise not be seen.
Anim DefaultButtonHideAnim(CanvasGroup& view) {
    return (Anims::Alpha(view, 0) * Anims::LocalScale(view, UIElementsVisibleController::HiddenButtonScale))
               .SetDuration(kButtonFadeTime)
           + Anims::SetActive(view, false);
}

Anim LabelIn(Text& label, float duration) {
    return Anims::SetActive(label, true) + Anims::Alpha(label, 0)
           + Anims::Alpha(label, 1).SetDuration(duration);
}

Anim LabelOut(Text& label, float duration) {
    return Anims::Alpha(label, 0).SetDuration(duration) + Anims::SetActive(label, false);
}

// The label shows briefly, then fades by itself.
Anim DefaultLabelShowAnim(Text& label) {
    // The label is switched off again after 0.15 + 0.7 + 1.5 = 2.35 s, but its isVisible stays
    // true, as no one calls SetVisible at the end of the clip.
    return LabelIn(label, 0.15f) + Anims::Pause(0.7f) + LabelOut(label, 1.5f);
}

Anim DefaultLabelHideAnim(Text& label) {
    return LabelOut(label, 0.1f);
}

// Used for both the hint button and its label, so that the two agree on when hints are on offer.
bool HasNoHints() {
    return !GameAds::inited() || SharedData::isMovesMode();
}

// Asked on every frame through the labels' tests, so the first touch, an undoable move or an
// opened popup cuts a flash short. It needs BoardView::instance and UIController::instance to be
// set.
bool HideLabelTrigger() {
    return BoardView::instance->canUndo() || SharedData::isTutorial() || SharedData::anythingWasTouchedAtLevel
           || UIController::instance->atPopup() || UIController::instance->atSkinShop();
}

}  // namespace

void UIElementsVisibleController::Init() {
    UIAttentionElement& sign = parts_.gameMenuAttention;
    // Defined by hand because the attention sign has to come and go with the button. Its calls
    // stand first, so the sign reacts as the button's fade begins.
    Define(Element::GameMenuButton,
           Anims::Call([&sign] { sign.ShowIfHighlighted(); }) + DefaultButtonShowAnim(parts_.gameMenuButton),
           Anims::Call([&sign] { sign.PushHide(); }) + DefaultButtonHideAnim(parts_.gameMenuButton));
    DefineButton(Element::HintButton, parts_.gameHintButton, HasNoHints);
    // A test answers whether to hide, not whether to show, hence the negation.
    DefineButton(Element::UndoButton, parts_.undoButton, [] { return !BoardView::instance->canUndo(); });
    DefineButton(Element::SkinsButton, parts_.skinsButton);
    DefineButton(Element::LockViewButton, parts_.lockViewButton,
                 [] { return SharedData::cameraViewType == CameraViewType::DefaultView; });

    // With empty clips, hiding this element changes its state here but nothing on the screen.
    Define(Element::SubLevelBar, Anims::Empty(), Anims::Empty());
    Define(Element::TopPanel, Anims::Alpha(parts_.topPanel, 1).SetDuration(0.3f),
           Anims::Alpha(parts_.topPanel, 0).SetDuration(0.1f));
    Define(Element::Moves, parts_.movesLabel.GetShowAnim(), parts_.movesLabel.GetHideAnim(),
           [] { return !SharedData::isMovesMode(); });
    Define(Element::TutorialLabel, LabelIn(parts_.tutorialLabel, 0.3f), LabelOut(parts_.tutorialLabel, 0.25f),
           [] { return !SharedData::isTutorial(); });

    DefineTemporaryLabel(Element::SkinsLabel, parts_.skinsLabel, HideLabelTrigger);
    DefineTemporaryLabel(Element::GameMenuLabel, parts_.gameMenuLabel, HideLabelTrigger);
    DefineTemporaryLabel(Element::HintLabel, parts_.hintLabel,
                         [] { return HasNoHints() || HideLabelTrigger(); });

    // Jumping to the end of each hide clip makes the screen agree with isVisible, which starts as
    // false. Without it, SetVisible(false) would return early and an element that should be hidden
    // would stay in view.
    for (ElementState& state : buttonStates_) {
        state.hidePlayer.Play();
        state.hidePlayer.GotoEndAndStop();
    }
}

// Reasons are single bits, so setting one twice is the same as setting it once, and one
// ShowElement takes it back. They are not counted: two users of the same reason would release each
// other's hold.
void UIElementsVisibleController::HideElement(Element type, Reason reason) {
    StateOf(type).hideReasons |= static_cast<int>(reason);
}

// Clears this bit alone. With Popup (1) and Tutorial (8) set, the value is 9; removing Popup
// leaves 8, and the element stays hidden.
void UIElementsVisibleController::ShowElement(Element type, Reason reason) {
    StateOf(type).hideReasons &= ~static_cast<int>(reason);
}

void UIElementsVisibleController::HideGameplayButtons(Reason reason) {
    for (const Element button : kGameplayButtons) HideElement(button, reason);
}

void UIElementsVisibleController::ShowGameplayButtons(Reason reason) {
    for (const Element button : kGameplayButtons) ShowElement(button, reason);
}

void UIElementsVisibleController::HideTemporaryLabels(Reason reason) {
    for (const Element label : kTemporaryLabels) HideElement(label, reason);
}

void UIElementsVisibleController::ShowTemporaryLabels(Reason reason) {
    for (const Element label : kTemporaryLabels) {
        // On a bonus level the skins label is passed over, so it does not flash and keeps its
        // reason.
        if (label != Element::SkinsLabel || !SharedData::isBonusLevel()) ForceShowAgainElement(label, reason);
    }
}

// The change is made when the animation reaches this step, not when the step is built. The lambda
// copies the arguments but holds a pointer to the controller, which must outlive the animation.
// The five methods below work alike.
Anim UIElementsVisibleController::HideElementAnim(Element type, Reason reason) {
    return Anims::Call([=, this] { HideElement(type, reason); });
}

Anim UIElementsVisibleController::ShowElementAnim(Element type, Reason reason) {
    return Anims::Call([=, this] { ShowElement(type, reason); });
}

Anim UIElementsVisibleController::HideGameplayButtonsAnim(Reason reason) {
    return Anims::Call([=, this] { HideGameplayButtons(reason); });
}

Anim UIElementsVisibleController::ShowGameplayButtonsAnim(Reason reason) {
    return Anims::Call([=, this] { ShowGameplayButtons(reason); });
}

Anim UIElementsVisibleController::HideTemporaryLabelsAnim(Reason reason) {
    return Anims::Call([=, this] { HideTemporaryLabels(reason); });
}

Anim UIElementsVisibleController::ShowTemporaryLabelsAnim(Reason reason) {
    return Anims::Call([=, this] { ShowTemporaryLabels(reason); });
}

void UIElementsVisibleController::ElementState::SetVisible(bool visible) {
    // Update calls this on every frame, so without the test the clip would start over each time.
    // The opposite clip is stopped below because both drive the same view.
    if (isVisible == visible) return;
    (visible ? showPlayer : hidePlayer).Play();
    (visible ? hidePlayer : showPlayer).Stop();
    isVisible = visible;
}

void UIElementsVisibleController::Update() {
    for (ElementState& state : buttonStates_) {
        // Players advance before the decision, so a clip started further down gets its first
        // update on the next frame.
        EngineAnimPlayer::Update(state.showPlayer);
        EngineAnimPlayer::Update(state.hidePlayer);
        if (state.isHiddenByOwnTest() || state.hideReasons != 0) {
            state.SetVisible(false);
        } else if (state.autoPlayShow) {
            // Labels have autoPlayShow cleared. With nothing to hide them they are left as they
            // are, and do not flash again by themselves.
            state.SetVisible(true);
        }
    }
}

// The clips are added without a name and started by a Play without one. The returned state lets
// DefineTemporaryLabel clear autoPlayShow.
UIElementsVisibleController::ElementState& UIElementsVisibleController::Define(
    Element type, const Anim& show, const Anim& hide, std::function<bool()> hideTest) {
    ElementState& state = StateOf(type);
    state.showPlayer.Add(show);
    state.hidePlayer.Add(hide);
    state.extraReasonToHide = std::move(hideTest);
    return state;
}

void UIElementsVisibleController::DefineButton(Element type, CanvasGroup& view,
                                               std::function<bool()> hideTest) {
    Define(type, DefaultButtonShowAnim(view), DefaultButtonHideAnim(view), std::move(hideTest));
}

void UIElementsVisibleController::DefineTemporaryLabel(Element type, Text& label,
                                                       std::function<bool()> hideTest) {
    Define(type, DefaultLabelShowAnim(label), DefaultLabelHideAnim(label), std::move(hideTest)).autoPlayShow =
        false;
}

void UIElementsVisibleController::ForceShowAgainElement(Element type, Reason reason) {
    ElementState& state = StateOf(type);
    // A flash started now would be cut off by the next Update, which asks the same test.
    if (state.isHiddenByOwnTest()) return;
    // A finished flash leaves this true, and SetVisible(true) would then do nothing.
    state.isVisible = false;
    ShowElement(type, reason);
    state.SetVisible(true);
}

}  // namespace lumbrel
