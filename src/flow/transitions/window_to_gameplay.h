// The window that a mode's banner becomes on the way to play. It grows to fill the screen and pushes the
// rest of the menu off the top and bottom; on the way back it shrinks into the banner again.
#pragma once

#include <vector>

#include "core/game_mode.h"
#include "engine/scene/rect_transform.h"
#include "lib/anim/anim.h"

namespace lumbrel {

class BoardPosition;
class CanvasGroup;
class Image;
class MainMenuModeBanner;
class Mask;
class VerticalLayout;

// Its object starts inactive, in the middle of a parent that covers the screen.
class WindowToGameplay final : public Component {
public:
    struct Parts {
        Image& solidColorImage;
        CanvasGroup& canvasGroup;
        Mask& mask;
        RectTransform& bannerCont;  // carries the banner's looks while the window moves
        std::vector<MainMenuModeBanner*> allBanners;
        VerticalLayout& modesVerticalLayout;
        Mask& scrollMask;  // on the list's scroll view
        // All that stands above the list, and below it. Both are at home at local y 0.
        RectTransform& logo;
        RectTransform& buttons;
        BoardPosition& boardPosition;
    };

    explicit WindowToGameplay(Parts parts) : parts_(std::move(parts)) {}

    // Takes the place and the looks of the mode's banner. SetClosedImmidiate gives them back.
    void Setup(GameMode gameMode);
    void SetOpenedImmidiate();
    void SetClosedImmidiate();

    void Show() { object().setActive(true); }
    void Hide() { object().setActive(false); }

    Anim OpenWindowAnimation(float duration);
    Anim CloseWindowAnimation(float duration);

private:
    // How things stood when a move began.
    struct Origin {
        Rect rect;  // the window in its parent
        Vec3 position{0};
        Vec3 layoutPosition{0};  // in the world
        float logoY = 0;
        float buttonsY = 0;
    };

    RectTransform& bannerLayout() const;
    Vec2 screenSize() const { return rectTransform().parentRect()->size(); }

    void SetBannerAtRest(bool isAtRest);
    void NoteOrigin();
    void MoveWindow(Vec2 endSize, Vec3 endPosition, float t);
    void PushMenuAway(float t);
    void CloseStep(float t);

    const Parts parts_;
    MainMenuModeBanner* banner_ = nullptr;
    Origin origin_;
};

}  // namespace lumbrel
