#include "puzzle/view/board/board_position.h"

#include "engine/render/camera.h"
#include "lib/anim/anims.h"
#include "lib/vector_extensions.h"
#include "puzzle/view/board/board_rotation.h"

namespace lumbrel {
namespace {

constexpr int kX = 0, kY = 1;
// World units. Seen from above the towers need no headroom, so the board moves up into it, at most this far.
constexpr float kTopViewRise = 2;
// The game menu's place on the way from the gameplay position to the main menu's.
constexpr float kGameMenuShare = 0.3f;

}  // namespace

void BoardPosition::Update() {
    // A marker may sit elsewhere in the other orientation.
    markers_.currentPosition.setAnchors(anchoredLike_->anchorMin(), anchoredLike_->anchorMax());
    Place();
}

void BoardPosition::Place() {
    // Past the middle of its frame, the board would only have to shrink.
    const float room = WorldPointUnder(markers_.gameplayFrameRect.worldRect().center()).y
                       - WorldPointUnder(markers_.gameplayPosition_Y.position()).y;
    const float rise = std::clamp(room, 0.0f, kTopViewRise) * rotation_.xAxisAnglePercent();
    object().setLocalPosition(WorldPointUnder(markers_.currentPosition.position()) + kUp * rise);
}

Vec3 BoardPosition::WorldPointUnder(Vec2 screenPoint) const {
    return VectorExtensions::SetZ(Plane{-kForward}.Meet(mainCamera_.ScreenPointToRay(screenPoint)), 0);
}

void BoardPosition::MoveToCanvasPositionImmidiate(Vec2 point) {
    markers_.currentPosition.setPosition(Vec3(point, 0));
    Place();
}

float BoardPosition::HeightAboveCurrent(const RectTransform& marker) const {
    return marker.position().y - markers_.currentPosition.position().y;
}

Anim BoardPosition::MoveToSkinsShopPositionAnim(float duration) {
    return MoveAnim(markers_.skinsShopPosition_Y, 0, duration);
}

Anim BoardPosition::MoveToGameplayPositionAnim(float duration) {
    return MoveAnim(markers_.gameplayPosition_Y, 0, duration);
}

Anim BoardPosition::MoveToGameMenuPositionAnim(float duration) {
    return MoveAnim(markers_.gameplayPosition_Y, kGameMenuShare, duration);
}

Anim BoardPosition::HideToDownAnim(float duration) {
    const auto below = [this] { return -markers_.gameplayHalfPosition_Y.localPosition().y; };
    return Slide(kY, below).SetDuration(duration).SetEase(Easing::CubicIn);
}

Anim BoardPosition::HideAnim(float duration) {
    return Slide(kX, Side(ShowingType::LeftToRight)).SetDuration(duration).SetEase(Easing::SinusoidalIn);
}

Anim BoardPosition::ShowAnim(float duration) {
    return Slide(kX, Side(ShowingType::RightToLeft)) + Slide(kX, [] { return 0.0f; }).SetDuration(duration);
}

// What moves is the offset from the anchors, so the board arrives even if the window changes on the way.
Anim BoardPosition::MoveAnim(const RectTransform& marker, float mainMenuShare, float duration) {
    return Anims::Dynamic([=, this, &marker] {
        anchoredLike_ = &marker;
        RectTransform& current = markers_.currentPosition;
        const Vec3 position = current.localPosition();
        current.setAnchors(marker.anchorMin(), marker.anchorMax());
        current.setLocalPosition(position);

        const float toMainMenu = markers_.mainMenuPosition_Y.localPosition().y - marker.localPosition().y;
        const Vec2 end = marker.anchoredPosition() + Vec2(0, mainMenuShare * toMainMenu);
        const auto place = [&current, start = current.anchoredPosition(), end](float t) {
            current.setAnchoredPosition(Lerp(start, end, t));
        };
        return Anims::FloatTween(0.0f, 1.0f, place).SetDuration(duration).SetEase(Easing::QuadraticOut);
    });
}

Anim BoardPosition::Slide(int axis, Coordinate end) {
    RectTransform& current = markers_.currentPosition;
    const auto set = [&current, axis](float value) {
        Vec3 position = current.localPosition();
        position[axis] = value;
        current.setLocalPosition(position);
    };
    return Anims::FloatTween([&current, axis] { return current.localPosition()[axis]; }, std::move(end), set);
}

BoardPosition::Coordinate BoardPosition::Side(ShowingType toTheRight) const {
    return [this, toTheRight] {
        return (showingType == toTheRight ? markers_.hideRightPosition_X : markers_.hideLeftPosition_X)
            .localPosition()
            .x;
    };
}

}  // namespace lumbrel
