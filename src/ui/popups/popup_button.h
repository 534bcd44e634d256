// The view of one button of the popup window, and the ways it comes and goes.
#pragma once

#include <optional>

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "lib/anim/anim.h"
#include "ui/popups/popup_parameters.h"

namespace lumbrel {

class ButtonHighlight;
class CanvasGroup;
class DefaultButton;
class Image;
class Text;
class UIAtlasImage;
class UIAttentionElement;
class UILocalizedText;

class PopupButton final : public Component {
public:
    struct Parts {
        DefaultButton& button;
        ButtonHighlight& highlight;  // on the object that it pulses
        UIAttentionElement& attention;
        SceneObject& scaleCont;
        UIAtlasImage& image;
        CanvasGroup& mainImageCanvasGroup;
        Text& text;
        UILocalizedText& localizedText;
        CanvasGroup& bgCont;
        Image& coloredBg;
        Image& grayBg;
        Image& offCircle;
        const Curve& imageCurve;
        const Curve& textCurve;
    };

    using ClickHandler = std::function<void(const PopupParameters::Button&)>;

    explicit PopupButton(const Parts& parts);

    // 1, or less on a wide screen.
    static float PopupButtonScale();

    PopupButtonId id() const { return id_; }
    PopupParameters::ButtonSprite spriteType() const { return spriteType_; }

    // Takes on a record's looks and behaviour. A click hands the record to `onClick`.
    void Apply(const PopupParameters::Button& record, const ClickHandler& onClick);

    // Without a colour, the button keeps its own.
    void SetSprite(PopupParameters::ButtonSprite spriteType, std::optional<Color> color = {});
    // The look of a setting that is off.
    void SetOffCircleVisible(bool isVisible);
    void SetLocked(bool isLocked);

    // ---- With the window. Times are seconds.

    Anim ShowButton(float delay, float duration, bool textDelay) const;
    Anim HideButton(float delay, float duration) const;

    // ---- With a change of content: added, removed, or replaced by another in the same place

    Anim ShowButtonAnim(float duration) const;
    Anim HideButtonTotallyAnim(float duration) const;
    Anim ShowButtonForChangeAnim(float duration) const;
    Anim HideButtonForChangeAnim(float duration) const;

private:
    void SetAttentionSign(AttentionController::ElementId place);
    Anim Vanished(float scale) const;
    Anim GrowIn(float duration) const;
    Anim ShrinkAway(float scale, float duration) const;

    const Parts parts_;
    PopupButtonId id_ = PopupButtonId::Undefined;
    PopupParameters::ButtonSprite spriteType_ = PopupParameters::ButtonSprite::None;
};

// Keeps its object at PopupButtonScale.
class ApplyPopupButtonScale final : public Component {
private:
    void Start() override { Update(); }
    void Update() override;
};

}  // namespace lumbrel
