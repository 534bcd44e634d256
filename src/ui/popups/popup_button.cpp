/*
 * Fits one reusable popup button to a record and builds the animations that bring it in and take
 * it out. Apply does the first: it sets picture, label, backgrounds, click handler, highlight and
 * attention sign, and can be called again on the same button for another record. The animation
 * methods are const and return a description of the motion; they work on the same scale container
 * and alphas and share three pieces, Vanished, GrowIn and ShrinkAway. In them + puts steps one
 * after another and * runs them side by side.
 */
#include "ui/popups/popup_button.h"

#include "core/text/ui_localized_text.h"
#include "engine/os/log.h"
#include "engine/os/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lib/anim/anims.h"
#include "puzzle/visuals/sprites/ui_atlas_image.h"
#include "ui/popups/popup_sprites.h"
#include "ui/widgets/button_highlight.h"
#include "ui/widgets/default_button.h"
#include "ui/widgets/ui_attention_element.h"

namespace lumbrel {
namespace {

constexpr float kWideScreenAspect = 0.72f;
constexpr float TabletButtonScale = 0.85f;

constexpr float kClosedScale = 0.7f;
constexpr float hiddenScale = 0.87f;
constexpr float changeLowerScale = 0.87f;
constexpr float changeAnimLowerTextAlpha = 0.5f;

}  // namespace

PopupButton::PopupButton(const Parts& parts) : parts_(parts) {
    parts_.highlight.Init();
}

float PopupButton::PopupButtonScale() {
    // The limit itself still counts as narrow: an aspect of 0.5625 gives 1, and one of 0.75 gives
    // 0.85.
    return Screen::aspect() > kWideScreenAspect ? TabletButtonScale : 1;
}

void PopupButton::Apply(const PopupParameters::Button& record, const ClickHandler& onClick) {
    object().name = record.text;
    id_ = record.id;
    SetSprite(record.sprite, record.color);
    parts_.localizedText.setText(record.text);
    // Has to come after setText, since it looks at the label's resolved text and not at the
    // record's keys. A label without a space is not wrapped.
    parts_.text.style.wrap = parts_.text.text().find(' ') != std::string::npos;
    SetOffCircleVisible(record.offCircleVisible);
    SetLocked(false);

    DefaultButton& button = parts_.button;
    // Buttons are reused, so the handlers of the former record must go first, or one click would
    // run both.
    button.onClickEvent.DisconnectAll();
    // The lambda holds its own copies of the record and the handler, so the content may be gone by
    // the time of the click. A record without an action gets no handler, and `onClick` is not
    // called for it.
    if (record.action) button.OnClick([record, onClick] { onClick(record); });
    button.isBackButtonTarget = record.isBackButton;
    button.soundType = record.soundType;

    // A pulse that is stopped stays wherever it was.
    parts_.highlight.SetHighlighted(record.isHighlighted);
    parts_.highlight.object().setLocalScale(Vec3(1));
    SetAttentionSign(record.attentionSignId);
}

void PopupButton::SetAttentionSign(AttentionController::ElementId place) {
    UIAttentionElement& attention = parts_.attention;
    if (place != AttentionController::ElementId::None) {
        attention.elementId = place;
        attention.setEnabled(true);
        attention.isEnabled = true;
        attention.Reset();
    } else if (attention.enabled()) {
        attention.PushHide();
        attention.Reset();
    }
}

void PopupButton::SetSprite(PopupParameters::ButtonSprite spriteType, std::optional<Color> color) {
    spriteType_ = spriteType;
    const std::optional<std::string> picture = PopupSprites::Get(spriteType);
    // A sprite without a picture, such as None, ends here: the former picture and colour stay,
    // while spriteType() already reports the new type.
    if (!picture) {
        Log::Error("Unknow button sprite: {}", Name(spriteType));
        return;
    }
    parts_.image.SetSprite(*picture);
    if (color) parts_.coloredBg.color = *color;
}

void PopupButton::SetOffCircleVisible(bool isVisible) {
    parts_.offCircle.object().setActive(isVisible);
    parts_.grayBg.object().setActive(isVisible);
    parts_.coloredBg.object().setActive(!isVisible);
}

// Apply unlocks the button, so a lock lasts at most until the next record.
void PopupButton::SetLocked(bool isLocked) {
    isLocked ? parts_.button.Lock() : parts_.button.Unlock();
    parts_.bgCont.object().setActive(!isLocked);
}

// These steps have no duration: they put the button in its starting state before it grows in.
Anim PopupButton::Vanished(float scale) const {
    return Anims::LocalScale(parts_.scaleCont, scale) + Anims::Alpha(parts_.mainImageCanvasGroup, 0)
           + Anims::Alpha(parts_.text, 0) + Anims::Alpha(parts_.bgCont, 0);
}

// Brings back only the scale and the picture. The label and the background are left to the
// callers, which time them differently.
Anim PopupButton::GrowIn(float duration) const {
    return (Anims::LocalScale(parts_.scaleCont, 1).SetDuration(duration)
            * Anims::Alpha(parts_.mainImageCanvasGroup, 1).SetDuration(duration))
        .SetEase(parts_.imageCurve);
}

Anim PopupButton::ShrinkAway(float scale, float duration) const {
    const Anim content = Anims::LocalScale(parts_.scaleCont, scale).SetDuration(duration)
                         * Anims::Alpha(parts_.mainImageCanvasGroup, 0).SetDuration(duration)
                         * Anims::Alpha(parts_.text, 0).SetDuration(duration);
    // The background leaves in the first fifth: with a duration of 0.5 it is gone at 0.1, while
    // the rest fades until 0.5. Switching off must come last, or the fade would not be seen.
    return Anims::Alpha(parts_.bgCont, 0).SetDuration(0.2f * duration) * content.SetEase(Easing::Linear)
           + Anims::SetActive(*this, false);
}

Anim PopupButton::ShowButton(float delay, float duration, bool textDelay) const {
    const Curve& labelCurve = textDelay ? parts_.textCurve : parts_.imageCurve;
    // The starting state is set before the pause, so the button is already small and transparent
    // when it is switched on. The background starts late and takes longer: with a delay of 0.1 and
    // a duration of 0.2 it fades in from 0.24 to 0.64, while picture and label are done at 0.3.
    return Vanished(kClosedScale) + Anims::Pause(delay) + Anims::SetActive(*this, true)
           + GrowIn(duration) * Anims::Alpha(parts_.text, 1).SetDuration(duration).SetEase(labelCurve)
                 * (Anims::Pause(0.7f * duration) + Anims::Alpha(parts_.bgCont, 1).SetDuration(2 * duration));
}

Anim PopupButton::HideButton(float delay, float duration) const {
    return Anims::Pause(delay) + ShrinkAway(kClosedScale, duration);
}

Anim PopupButton::ShowButtonAnim(float duration) const {
    return Anims::SetActive(*this, true) + Vanished(hiddenScale)
           + GrowIn(duration) * Anims::Alpha(parts_.bgCont, 1).SetDuration(duration)
                 * Anims::Alpha(parts_.text, 1).SetDuration(duration);
}

Anim PopupButton::HideButtonTotallyAnim(float duration) const {
    return ShrinkAway(hiddenScale, duration);
}

// Starts from the scale and label alpha at which HideButtonForChangeAnim ends, 0.87 and 0.5, so
// the content can be swapped between the two without a jump. The alphas of picture and background
// are not touched.
Anim PopupButton::ShowButtonForChangeAnim(float duration) const {
    return Anims::SetActive(*this, true) + Anims::LocalScale(parts_.scaleCont, changeLowerScale)
           + Anims::Alpha(parts_.text, changeAnimLowerTextAlpha)
           + Anims::LocalScale(parts_.scaleCont, 1).SetDuration(duration).SetEase(parts_.imageCurve)
                 * Anims::Alpha(parts_.text, 1).SetDuration(duration);
}

Anim PopupButton::HideButtonForChangeAnim(float duration) const {
    return (Anims::LocalScale(parts_.scaleCont, changeLowerScale).SetDuration(duration)
            * Anims::Alpha(parts_.text, changeAnimLowerTextAlpha).SetDuration(duration))
        .SetEase(Easing::Linear);
}

void ApplyPopupButtonScale::Update() {
    const float scale = PopupButton::PopupButtonScale();
    // Checked on every update so that the object follows a change in the screen's shape; nothing
    // is written while the scale already fits.
    if (object().localScale().x != scale) object().setLocalScale(Vec3(scale));
}

}  // namespace lumbrel
