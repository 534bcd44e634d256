/*
 * Grows a window from a mode's banner to the whole screen, and shrinks it back. Setup chooses the
 * banner and borrows its layout, so it must come before any move; SetClosedImmidiate gives the
 * layout back. A move first notes its starting places in the origin, and its steps are worked out
 * from there by a fraction from 0 to 1. Banners carry two heights, one in the list and one pushed
 * away, and closing leads from the second to the first.
 */
#include "flow/transitions/window_to_gameplay.h"

#include <algorithm>

#include "lib/anim/anims.h"
#include "lib/transform_extensions.h"
#include "puzzle/view/board/board_position.h"
#include "ui/menu/main_menu_mode_banner.h"
#include "ui/menu/mode_banner_layout.h"

namespace lumbrel {
namespace {

using TransformExtensions::GetRectInAnotherSpace;
using TransformExtensions::GetRectInParentSpace;
using TransformExtensions::SetLocalY;

// The open window is this much larger than the screen, which takes its corners out of sight.
constexpr float kOverscan = 20;
// The buttons move down by at least this many times the room that they have.
constexpr float kButtonsClearance = 1.1f;

}  // namespace

RectTransform& WindowToGameplay::bannerLayout() const {
    return banner_->layout().rectTransform();
}

void WindowToGameplay::Setup(GameMode gameMode) {
    const GameMode mode = GameModeExt::IsTutorial(gameMode) ? GameMode::Normal : gameMode;
    // The result is used unchecked, so the list must hold a banner for the mode. The tutorial
    // borrows the banner of normal play.
    banner_ = *std::ranges::find(parts_.allBanners, mode, &MainMenuModeBanner::gameMode);
    for (MainMenuModeBanner* banner : parts_.allBanners) {
        // Noted while the list is at rest, because closing brings the banners back to these
        // heights.
        banner->scrollYPoisition = banner->object().localPosition().y;
    }

    RectTransform& window = rectTransform();
    RectTransform& layout = bannerLayout();
    parts_.solidColorImage.color = banner_->layout().solidColorImage().color;
    // The layout's centre, seen from the window, is how far the window has to shift to lie over
    // the banner.
    window.setLocalPosition(window.localPosition() + Vec3(GetRectInAnotherSpace(layout, window).center(), 0));
    window.setSize(layout.size());

    // Changing the parent keeps the local pose and so may move the layout on the screen; the noted
    // position puts it back.
    const Vec3 place = layout.position();
    parts_.bannerCont.setLocalScale(banner_->object().localScale());
    layout.SetParent(parts_.bannerCont, SceneObject::Keep::LocalPose);
    layout.setPosition(place);
    SetBannerAtRest(false);
}

void WindowToGameplay::SetOpenedImmidiate() {
    // The order matters: MoveWindow starts from the origin, and PushMenuAway measures the window
    // after it has moved.
    NoteOrigin();
    MoveWindow(screenSize(), Vec3(0), 1);
    PushMenuAway(1);
}

void WindowToGameplay::SetClosedImmidiate() {
    // Centred rather than left where it is: the screen may have changed its size during the move.
    bannerLayout().SetParent(banner_->object(), SceneObject::Keep::LocalPose);
    // The new parent comes first, since this position is relative to it.
    bannerLayout().setAnchoredPosition({0, 0});
    banner_->canvasGroup().alpha = 1;
    SetBannerAtRest(true);
    for (MainMenuModeBanner* banner : parts_.allBanners)
        SetLocalY(banner->object(), banner->scrollYPoisition);
}

Anim WindowToGameplay::OpenWindowAnimation(float duration) {
    const Anim begin = Anims::Call([this] {
        NoteOrigin();
        parts_.boardPosition.MoveToCanvasPositionImmidiate(object().position());
    });
    const Anim grow = Anims::FloatTween(0, 1, [this](float t) {
        // The window moves first, because the push is measured from its new edges.
        MoveWindow(screenSize() + kOverscan, Vec3(0), t);
        PushMenuAway(t);
    });
    const Anim fadeBanner = Anims::Dynamic(
        [this, duration] { return Anims::Alpha(banner_->canvasGroup(), 0).SetDuration(0.3f * duration); });

    // With a duration of 0.4 the banner fades for 0.12 seconds and the window for the next 0.24,
    // while the mask goes off at 0.2.
    return (begin + grow.SetDuration(duration).SetEase(Easing::CubicFastOutSlowIn))
           * (fadeBanner + Anims::Alpha(parts_.canvasGroup, 0).SetDuration(0.6f * duration))
           * (Anims::Pause(0.5f * duration) + Anims::Call([this] { parts_.mask.setEnabled(false); }))
           * parts_.boardPosition.MoveToGameplayPositionAnim(duration);
}

Anim WindowToGameplay::CloseWindowAnimation(float duration) {
    const Anim begin = Anims::Call([this] {
        NoteOrigin();
        parts_.mask.setEnabled(true);
        banner_->canvasGroup().alpha = 0;
    });
    const Anim shrink = Anims::FloatTween(0, 1, [this](float t) { CloseStep(t); });
    const Anim showWindow = Anims::Alpha(parts_.canvasGroup, 1).SetDuration(0.3f * duration);
    // Built only when it is reached, since the banner may not be chosen until just before the
    // closing starts.
    const Anim showBanner = Anims::Dynamic([this, duration] {
        return Anims::Alpha(banner_->canvasGroup(), 1).SetDuration(0.75f * duration).SetEase(Easing::Linear);
    });

    // The banner's fade ends at 0.3 + 0.75 = 1.05 of the duration, a little after the shrinking,
    // and the layout goes back only when both are over.
    return (begin + shrink.SetDuration(duration).SetEase(Easing::ExponentialOut))
               * showWindow.SetEase(Easing::Linear) * (Anims::Pause(0.3f * duration) + showBanner)
           + Anims::Call([this] { SetClosedImmidiate(); });
}

// While the window stands in for the banner, it gives the colour and the outline, and the list lets go of
// the other banners.
void WindowToGameplay::SetBannerAtRest(bool isAtRest) {
    ModeBannerLayout& layout = banner_->layout();
    layout.setCornersEnable(isAtRest);
    layout.setMaskEnable(isAtRest);
    layout.solidColorImage().setEnabled(isAtRest);
    layout.syncSizeWithParent = isAtRest;
    parts_.modesVerticalLayout.setEnabled(isAtRest);
    parts_.scrollMask.setEnabled(isAtRest);
}

// Call it when a move begins and the window is already in its starting place, since later steps do
// not update it.
void WindowToGameplay::NoteOrigin() {
    origin_ = {.rect = GetRectInParentSpace(rectTransform()),
               .position = object().localPosition(),
               .layoutPosition = bannerLayout().position(),
               .logoY = parts_.logo.localPosition().y,
               .buttonsY = parts_.buttons.localPosition().y};
}

// The banner's looks stay where they are while the window moves around them.
void WindowToGameplay::MoveWindow(Vec2 endSize, Vec3 endPosition, float t) {
    rectTransform().setSize(Lerp(origin_.rect.size(), endSize, t));
    object().setLocalPosition(Lerp(origin_.position, endPosition, t));
    bannerLayout().setPosition(origin_.layoutPosition);
}

void WindowToGameplay::PushMenuAway(float t) {
    const RectTransform& screen = *rectTransform().parentRect();
    // Measured from the screen's lower left corner, so that the list's lower edge is the room
    // below it, and the height less its upper edge is the room above.
    const Rect list =
        GetRectInAnotherSpace(parts_.scrollMask.rectTransform(), screen).Moved(-screen.rect().min);
    const Rect window = GetRectInParentSpace(rectTransform());
    // The menu goes at least as far as the window's edge has. If the edge rose by 200 and there
    // are 300 above the list, then halfway through the push is the greater of 200 and 150.
    const float top = std::max(window.max.y - origin_.rect.max.y, t * (screen.height() - list.max.y));
    // Downward is negative, so the smaller value is the longer way: with 200 below the list,
    // halfway gives at least 0.5 * 1.1 * 200 = 110 down.
    const float bottom = std::min(window.min.y - origin_.rect.min.y, t * -kButtonsClearance * list.min.y);

    for (MainMenuModeBanner* banner : parts_.allBanners) {
        // Banners with a lower index than the chosen one go up and those with a higher index go
        // down, while the chosen one keeps its place.
        const float push = banner == banner_ ? 0 : banner->index() < banner_->index() ? top : bottom;
        banner->gameplayYPoisition = banner->scrollYPoisition + push;
        SetLocalY(banner->object(), banner->gameplayYPoisition);
    }
    SetLocalY(parts_.logo, top);
    SetLocalY(parts_.buttons, bottom);
}

void WindowToGameplay::CloseStep(float t) {
    // Home is read again at each step, so the window still ends on the banner if that moves
    // meanwhile.
    const RectTransform& home = banner_->rectTransform();
    MoveWindow(home.size(), object().parent()->InverseTransformPoint(home.position()), t);
    for (MainMenuModeBanner* banner : parts_.allBanners) {
        // Starts from the height that PushMenuAway stored last, so the menu must have been pushed
        // away before closing.
        SetLocalY(banner->object(), Lerp(banner->gameplayYPoisition, banner->scrollYPoisition, t));
        // The chosen layout has stopped following its parent's size, so it takes that of the other
        // banners; the last one in the list wins.
        if (banner != banner_) banner_->layout().setSize(banner->layout().size());
    }
    // Height 0 is the resting place of the logo and the buttons, so closing always ends there,
    // wherever the origin found them.
    SetLocalY(parts_.logo, Lerp(origin_.logoY, 0.0f, t));
    SetLocalY(parts_.buttons, Lerp(origin_.buttonsY, 0.0f, t));
}

}  // namespace lumbrel
