#include "ui/popups/popups_controller.h"

#include "engine/os/log.h"
#include "flow/transitions/main_animations.h"
#include "ui/popups/popup.h"
#include "ui/popups/popups_builder.h"

namespace lumbrel {

void PopupsController::Init() {
    popup_.Init();
    // The buttons of a popup that closes, or is about to be covered, would act on behalf of another.
    popup_.canClick = [this] { return !popupStack_.empty() && popupStack_.back() == popupType(); };
    // The game menu raises the board into the top panel's place, and the board stays there until the window
    // closes, whatever shows on top of the menu.
    popup_.isBoardRaised = [] { return GameplayPopupAnim::presentationMode; };
}

bool PopupsController::isPopupShown() const {
    return popup_.isShown();
}

bool PopupsController::atAnimation() const {
    return popup_.atAnimation();
}

PopupType PopupsController::popupType() const {
    return popup_.popupParameters().type;
}

PopupButton* PopupsController::GetButton(PopupButtonId id) const {
    return popup_.GetButton(id);
}

void PopupsController::ShowPopup(PopupType type, std::function<void()> onShown,
                                 std::optional<float> timeout) {
    Log::Info("Popup: Added to show {}", Name(type));
    onShownCallback_ = std::move(onShown);
    timeoutForNextPopup_ = timeout;
    if (isPopupShown() && popupType() == PopupType::PleaseWait) HidePopup(false);
    popupStack_.push_back(type);
    Update();
}

void PopupsController::Update() {
    if (mainAnimations_.isPlayingSceneChanging() || atAnimation() || popupStack_.empty()) return;
    const PopupType top = popupStack_.back();
    if (isPopupShown() ? top == popupType() : !canShowPopup()) return;

    PopupParameters parameters = PopupsBuilder::Build(top);
    std::function<void()> onShown = std::exchange(onShownCallback_, {});
    const std::optional<float> timeout = std::exchange(timeoutForNextPopup_, {});
    if (isPopupShown()) {
        popup_.ChangeContent(std::move(parameters), std::move(onShown), timeout);
    } else {
        // Before the window asks for it.
        GameplayPopupAnim::presentationMode = top == PopupType::GameMenu;
        GameplayPopupAnim::hideButtons = true;
        popup_.Show(std::move(parameters), std::move(onShown), timeout);
        mainAnimations_.ShowPopup();
    }
    Log::Info("Popup: Show {}", Name(popupType()));
}

void PopupsController::HidePopup(bool force) {
    if (atAnimation() && !force) {
        Log::Error("Can't hide popup");
        return;
    }
    if (popupStack_.empty()) return;

    const bool wasLast = isLastPopup();
    popupStack_.pop_back();
    if (!wasLast) {
        popup_.ChangeContent(PopupsBuilder::Build(popupStack_.back()), {}, {});
        return;
    }
    Log::Info("Popup: Hide {}", Name(popupType()));
    popup_.Hide(/*contentAtOnce=*/mainAnimations_.isPlayingSceneChanging());
    GameplayPopupAnim::presentationMode = popupType() == PopupType::GameMenu;
    mainAnimations_.HidePopup();
}

}  // namespace lumbrel
