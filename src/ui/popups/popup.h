// The one popup window. It lays a content out, and animates opening, closing and changing to another.
#pragma once

#include <functional>
#include <optional>

#include "lib/anim/anim_player.h"
#include "ui/popups/popup_buttons.h"
#include "ui/popups/popup_text_lines.h"

namespace lumbrel {

class CanvasGroup;
class Image;

class Popup final : public Component {
public:
    struct Parts {
        RectTransform& contentContainer;
        const RectTransform& smallContentSize;
        const RectTransform& bigContentSize;
        // What sets a small popup off from the game behind it. It fades with `bg`.
        CanvasGroup& backdrop;
        Image& bg;
        RectTransform& textParent;
        // A big popup has no card, so its text lies on this. It is under `textParent`, and fades with the
        // text.
        CanvasGroup& textSheet;
        Template<Text> textLinePrototype;
        Template<PopupButton> buttonPrototype;
        Template<PopupButton> horizontalButtonPrototype;
    };

    explicit Popup(const Parts& parts);

    // Asked at every click.
    std::function<bool()> canClick = [] { return true; };
    // Asked as a content comes: the board then stands where the top panel would, so the panel stays away.
    std::function<bool()> isBoardRaised = [] { return false; };

    void Init();

    bool isShown() const { return object().active(); }
    bool atAnimation() const { return isEntering() || hidePopupAnimPlayer_.isPlaying(); }
    const PopupParameters& popupParameters() const { return popupParameters_; }

    // `onShown` is called when the animation has ended. The time-out is in seconds.
    void Show(PopupParameters parameters, std::function<void()> onShown, std::optional<float> timeout);
    void ChangeContent(PopupParameters parameters, std::function<void()> onShown,
                       std::optional<float> timeout);
    // With `contentAtOnce` the buttons and the text are gone in the next frame, and only the background
    // fades: a screen that changes under the window moves through where they stood.
    void Hide(bool contentAtOnce = false);

    PopupButton* GetButton(PopupButtonId id) const { return buttons_.GetButton(id); }

private:
    void Update() override;
    void LateUpdate() override;
    void CountDownTimeout();
    void ReportShown();
    void OnButtonClick(const PopupParameters::Button& clicked);
    bool Offers(const PopupParameters::Button& button) const;

    bool isEntering() const {
        return showPopupAnimPlayer_.isPlaying() || changeContentAnimPlayer_.isPlaying();
    }

    void FinishEntering();
    void LayOutContent();
    void PlaceForScreen();
    void PlaceText();
    void SetSize();
    float TargetBgAlpha() const;

    Anim ShowPopupAnim();
    Anim HidePopupAnim();
    Anim ChangeContentAnim();
    Anim IfBoardHidden(const Anim& hidden, const Anim& visible);
    Anim IfTopPanelHidden(const Anim& hidden, const Anim& visible);

    const Parts parts_;
    PopupTextLines textLines_;
    PopupButtons buttons_;
    PopupParameters popupParameters_;
    PopupParameters prevPopupParameters_;
    std::optional<float> timeout_;
    std::function<void()> onShownCallback_;
    AnimPlayer changeContentAnimPlayer_;
    AnimPlayer showPopupAnimPlayer_;
    AnimPlayer hidePopupAnimPlayer_;
    float defaultBgAlpha_ = 1;
    bool isContentLeavingAtOnce_ = false;
    Vec2i placedForScreen_{0};
};

}  // namespace lumbrel
