/*
 * Drives the popup through three animation players, for opening, changing and closing. Init builds
 * their animations once and must come before Show; what differs between contents is read through
 * lambdas as they play. LayOutContent turns the stored parameters into text, buttons and a size,
 * at once for Show but midway through the animation for a change. Update advances the players,
 * reports the end of an entrance and counts down the time-out. In the animations `*` joins parts
 * that run together, and `+` parts that follow one another.
 */
#include "ui/popups/popup.h"

#include <algorithm>

#include "core/text/locale.h"
#include "engine/os/frame_clock.h"
#include "engine/os/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_view.h"
#include "ui/hud/ui_elements_visible_controller.h"
#include "ui/ui_controller.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

using Hud = UIElementsVisibleController;

constexpr float smallSizeAlpha = 1;

// How far the text stands above the middle, to leave room for the buttons.
constexpr float kSmallTextLift = 130;
constexpr float kBigTextLift = 90;
constexpr float kPaddingWithButtons = 40;
constexpr float kPaddingWithoutButtons = 45;
constexpr float kSheetPadding = 42;
constexpr float kSheetRise = 14;  // the title is taller than its line

constexpr float kShowTime = 0.3f;
constexpr float kContentDelay = 0.07f;
// The content starts late but ends with the background: 0.07 + 0.23 = 0.3.
constexpr float kContentTime = kShowTime - kContentDelay;
constexpr float kButtonShowTime = 0.15f;

constexpr float kHideTime = 0.15f;
constexpr float kButtonHideTime = 0.1f;

constexpr float kChangeTime = 0.3f;
constexpr float kChangeOutTime = 0.06f;
constexpr float kChangeInTime = kChangeTime - kChangeOutTime;
constexpr float kChangeBoardOutTime = 0.2f;

// The board and the HUD are looked up only when the step is reached.
Anim FadeBoard(float opacity, float duration) {
    return Anims::Dynamic([=] { return BoardView::instance->OpacityAnim(opacity).SetDuration(duration); });
}

Anim HideTopPanel() {
    return Anims::Call([] { Hud::instance->HideElement(Hud::Element::TopPanel, Hud::Reason::Popup); });
}

Anim ShowTopPanel() {
    return Anims::Call([] { Hud::instance->ShowElement(Hud::Element::TopPanel, Hud::Reason::Popup); });
}

void FinishIfPlaying(AnimPlayer& player) {
    if (player.isPlaying()) player.GotoEndAndStop();
}

}  // namespace

Popup::Popup(const Parts& parts)
    : parts_(parts),
      textLines_(parts.textLinePrototype, parts.textParent),
      buttons_(parts.buttonPrototype, parts.horizontalButtonPrototype, parts.contentContainer) {}

void Popup::Init() {
    // Must be read before the show animation first runs, as that sets the alpha of `bg` to 0.
    defaultBgAlpha_ = parts_.bg.alpha();
    changeContentAnimPlayer_.Add(ChangeContentAnim());
    showPopupAnimPlayer_.Add(ShowPopupAnim());
    hidePopupAnimPlayer_.Add(HidePopupAnim());
    Listen(Locale::onLanguageChanged, [this] {
        // A hidden popup needs no update, because Show sets the text again.
        if (isShown()) textLines_.SetMainText(popupParameters_.mainText);
    });
    object().setActive(false);
}

void Popup::Show(PopupParameters parameters, std::function<void()> onShown, std::optional<float> timeout) {
    popupParameters_ = std::move(parameters);
    timeout_ = timeout;
    onShownCallback_ = std::move(onShown);
    object().setActive(true);
    LayOutContent();
    // Update copies these two from the background and the text, but has not yet run for this
    // content. Zeroing them keeps values from the last showing off the screen.
    parts_.backdrop.alpha = parts_.textSheet.alpha = 0;
    showPopupAnimPlayer_.Play();
    // A hide still under way would end by switching the object off, and so close the popup that
    // has just been opened.
    hidePopupAnimPlayer_.Stop();
}

void Popup::ChangeContent(PopupParameters parameters, std::function<void()> onShown,
                          std::optional<float> timeout) {
    // A forced change may cut in. It starts from a content that is whole, or buttons would stay half shown.
    FinishEntering();

    timeout_ = timeout;
    onShownCallback_ = std::move(onShown);
    // From here on popupParameters_ describes the coming content, though the old one stays on
    // screen until the animation reaches LayOutContent. The old parameters are kept because the
    // button animations are made from both sets.
    prevPopupParameters_ = std::exchange(popupParameters_, std::move(parameters));
    changeContentAnimPlayer_.Play();
}

void Popup::Hide(bool contentAtOnce) {
    FinishIfPlaying(changeContentAnimPlayer_);
    // Otherwise the time-out could run down during the fade and ask for a second closing.
    timeout_.reset();
    isContentLeavingAtOnce_ = contentAtOnce;
    hidePopupAnimPlayer_.Play();
    showPopupAnimPlayer_.Stop();
}

void Popup::Update() {
    // Taken before the players advance, so that the frame in which an entrance ends can be told
    // from the later ones. An entrance cut short by FinishEntering goes unnoticed here, so
    // OnButtonClick reports it itself.
    const bool wasEntering = isEntering();
    EngineAnimPlayer::Update(changeContentAnimPlayer_);
    EngineAnimPlayer::Update(showPopupAnimPlayer_);
    EngineAnimPlayer::Update(hidePopupAnimPlayer_);
    parts_.backdrop.alpha = parts_.bg.alpha();
    parts_.textSheet.alpha = textLines_.alpha();

    if (wasEntering && !isEntering()) ReportShown();
    CountDownTimeout();
}

// Late, so that the layout templates have followed a turn of the screen.
void Popup::LateUpdate() {
    // A turn of the screen during an animation is not lost: placedForScreen_ keeps the old size,
    // so the content is placed once the animation is over.
    if (!atAnimation() && placedForScreen_ != Screen::size()) PlaceForScreen();
}

// The entrance counts too: a time-out of 2 seconds leaves about 1.7 after the 0.3 of opening.
void Popup::CountDownTimeout() {
    if (!timeout_) return;
    *timeout_ -= FrameClock::deltaTime();
    if (*timeout_ > 0) return;
    // Cleared before the call, so that the time-out fires once and not again in the frames of the
    // closing.
    timeout_.reset();
    UIController::instance->HidePopup(false);
}

// Called from outside the players, so that the callback is free to close or change the window.
void Popup::ReportShown() {
    // The member is emptied before the call, so a callback runs at most once, and one that opens
    // or changes the popup can store a new callback without losing it.
    if (onShownCallback_) std::exchange(onShownCallback_, {})();
}

// A player may be quicker than the animation. It is then cut short, so that every action finds the window
// at rest, and free to close or change.
void Popup::OnButtonClick(const PopupParameters::Button& clicked) {
    if (isEntering() && Offers(clicked)) {
        FinishEntering();
        ReportShown();
    }
    // Asked again, because the callback in ReportShown may have closed the popup or changed its
    // content.
    if (!Offers(clicked)) return;
    // A copy, because the action may change the content, which replaces popupParameters_ and would
    // destroy the function while it runs.
    const PopupParameters::Action action = popupParameters_.buttons[clicked.index].action;
    if (action) action();
}

// Of an earlier content's buttons, only one that keeps its place in the present content is still good.
bool Popup::Offers(const PopupParameters::Button& button) const {
    const auto& buttons = popupParameters_.buttons;
    return !hidePopupAnimPlayer_.isPlaying() && canClick() && button.index < std::ssize(buttons)
           && buttons[button.index].text == button.text;
}

void Popup::FinishEntering() {
    FinishIfPlaying(showPopupAnimPlayer_);
    FinishIfPlaying(changeContentAnimPlayer_);
}

void Popup::LayOutContent() {
    // The text goes in before PlaceForScreen, which needs its line count and height.
    textLines_.SetMainText(popupParameters_.mainText);
    textLines_.Conceal();
    buttons_.SetButtons(popupParameters_, [this](const auto& clicked) { OnButtonClick(clicked); });
    PlaceForScreen();
}

void Popup::PlaceForScreen() {
    placedForScreen_ = Screen::size();
    PlaceText();
    buttons_.Place();
    SetSize();
}

void Popup::PlaceText() {
    const bool isSmall = popupParameters_.smallSize;
    const float lift = isSmall ? kSmallTextLift : kBigTextLift;
    textLines_.SetTextLinesPosition(lift);
    // Lines that close up on a wide screen sink by this much, and would leave a card empty at its top.
    const float sag = (PopupTextLines::LineHeight() * textLines_.count() - textLines_.height()) / 2;
    // With no buttons to make room for, the text belongs in the middle.
    const float drop = popupParameters_.buttons.empty() ? lift : 0;
    // A small popup is raised again by the sag: three lines of 60 that close up to 150 give (180 -
    // 150) / 2 = 15. Without buttons it also drops by the 130 of the lift, to -115.
    parts_.textParent.setAnchoredPosition({0, (isSmall ? sag : 0) - drop});

    RectTransform& sheet = parts_.textSheet.rectTransform();
    sheet.setActive(!isSmall && textLines_.count() > 0);
    // A big popup's text is left to sink, so the sheet goes down with it by the same sag.
    sheet.setAnchoredPosition({0, lift - sag + kSheetRise});
    sheet.setSize({sheet.width(), textLines_.height() + 2 * kSheetPadding});
}

void Popup::SetSize() {
    const RectTransform& model = popupParameters_.smallSize ? parts_.smallContentSize : parts_.bigContentSize;
    RectTransform& container = parts_.contentContainer;
    // Anchors, position and size all come from the model, so nothing is left over from a content
    // of the other size. A small popup then gets a height of its own below.
    container.setAnchors(model.anchorMin(), model.anchorMax());
    container.setAnchoredPosition(model.anchoredPosition());
    container.setSizeDelta(model.sizeDelta());
    parts_.backdrop.object().setActive(popupParameters_.smallSize);
    if (!popupParameters_.smallSize) return;

    const float belowText = popupParameters_.buttons.empty()
                                ? kPaddingWithoutButtons
                                : kPaddingWithButtons + PopupButtons::HeightFor(popupParameters_);
    // Uses the full line height, not the closed-up one, to match the sag in PlaceText. Two lines
    // of 60 without buttons give 120 + 45 = 165.
    container.setSize({container.width(), PopupTextLines::LineHeight() * textLines_.count() + belowText});
}

float Popup::TargetBgAlpha() const {
    return popupParameters_.smallSize ? smallSizeAlpha : defaultBgAlpha_;
}

Anim Popup::IfBoardHidden(const Anim& hidden, const Anim& visible) {
    return Anims::If([this] { return popupParameters_.hideBoard; }, hidden, visible);
}

Anim Popup::IfTopPanelHidden(const Anim& hidden, const Anim& visible) {
    // A raised board counts as a hidden panel, even if the parameters do not ask for one.
    return Anims::If([this] { return popupParameters_.hideTopPanel || isBoardRaised(); }, hidden, visible);
}

Anim Popup::ShowPopupAnim() {
    const Anim background =
        Anims::Call([this] { parts_.bg.color = UIColor::uiBackgroundColorA().WithAlpha(0); })
        + Anims::Alpha(parts_.bg, [this] { return TargetBgAlpha(); })
              .SetDuration(kShowTime)
              .SetEase(Easing::QuarticOut);
    const Anim content = Anims::Dynamic([this] {
        return buttons_.MakeShowAnim(kContentTime, kButtonShowTime)
               * textLines_.MakeShowMainTextAnim(kContentTime);
    });
    return background * IfBoardHidden(FadeBoard(0, kShowTime), Anims::Empty())
           * (Anims::Pause(kContentDelay) + content) * IfTopPanelHidden(HideTopPanel(), Anims::Empty());
}

Anim Popup::HidePopupAnim() {
    const Anim content = Anims::Dynamic([this] {
        // Read as the animation plays, since Hide sets the flag just before. A time of 0 also
        // brings the buttons' time down to 0.
        const float time = isContentLeavingAtOnce_ ? 0 : kHideTime;
        return buttons_.MakeHideAnim(time, std::min(time, kButtonHideTime))
               * textLines_.MakeHideMainTextAnim(time);
    });
    // The panel is shown again whether or not this content hid it. The object is switched off only
    // after the fades, so isShown stays true while they run.
    return content * IfBoardHidden(FadeBoard(1, kHideTime), Anims::Empty())
               * Anims::Alpha(parts_.bg, 0).SetDuration(kHideTime) * ShowTopPanel()
           + Anims::SetActive(*this, false);
}

Anim Popup::ChangeContentAnim() {
    const Anim oldContent = Anims::Dynamic([this] {
        return buttons_.MakeChangeOutAnim(prevPopupParameters_, popupParameters_, kChangeOutTime)
               * textLines_.MakeHideMainTextAnim(kChangeOutTime);
    });
    // Made only when this step is reached, after LayOutContent has put the new text and buttons in
    // place. The text is given 0.3 seconds and the buttons 0.24.
    const Anim newContent = Anims::Dynamic([this] {
        return buttons_.MakeChangeInAnim(prevPopupParameters_, popupParameters_, kChangeInTime)
               * textLines_.MakeShowMainTextAnim(kChangeTime);
    });
    const Anim background = Anims::Dynamic([this] {
        return Anims::Color(parts_.bg, UIColor::uiBackgroundColorA().WithAlpha(TargetBgAlpha()))
            .SetDuration(kChangeTime);
    });

    // When the board has to go, its fade of 0.2 seconds outlasts the 0.06 of the old content, and
    // the new content waits for it.
    const Anim out = oldContent * IfTopPanelHidden(HideTopPanel(), Anims::Empty())
                     * IfBoardHidden(FadeBoard(0, kChangeBoardOutTime), Anims::Empty());
    const Anim in = newContent * IfTopPanelHidden(Anims::Empty(), ShowTopPanel())
                    * IfBoardHidden(Anims::Empty(), FadeBoard(1, kChangeTime));
    // The layout is swapped between the two steps, when the old content has left and the new one
    // has not begun to show. The background changes alongside both.
    return (out + Anims::Call([this] { LayOutContent(); }) + in) * background;
}

}  // namespace lumbrel
