// The stack of requested popups. The one popup window shows its top entry as soon as it is free to.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/popups/popup_type.h"

namespace lumbrel {

class MainAnimations;
class Popup;
class PopupButton;

class PopupsController final : public Component {
public:
    PopupsController(Popup& popup, MainAnimations& mainAnimations)
        : popup_(popup), mainAnimations_(mainAnimations) {}

    // Asked before the window opens; a request waits while it says no.
    std::function<bool()> canShowPopup = [] { return true; };

    void Init();

    // From the moment the window opens until it has finished closing.
    bool isPopupShown() const;
    // It is opening, closing or changing its content.
    bool atAnimation() const;
    // Still the last type after the window has closed.
    PopupType popupType() const;
    // The shown popup and those that wait under or over it.
    int requestCount() const { return static_cast<int>(popupStack_.size()); }
    bool IsRequested(PopupType type) const { return std::ranges::count(popupStack_, type) > 0; }
    bool isLastPopup() const { return requestCount() == 1; }

    // `onShown` and the time-out, in seconds, go with the popup that is shown next.
    void ShowPopup(PopupType type, std::function<void()> onShown = {}, std::optional<float> timeout = {});

    // Goes back to the entry below, or closes the window. Refused while the window animates, unless forced.
    void HidePopup(bool force);

    // Null when the window shows no such button.
    PopupButton* GetButton(PopupButtonId id) const;

private:
    void Update() override;

    Popup& popup_;
    MainAnimations& mainAnimations_;
    std::vector<PopupType> popupStack_;
    std::function<void()> onShownCallback_;
    std::optional<float> timeoutForNextPopup_;
};

}  // namespace lumbrel
