// Hangs the board under a point of the interface, and moves that point between play, the menus and the shop.
// Add it to the board's root. Durations are seconds.
#pragma once

#include "lib/anim/anim.h"
#include "puzzle/view/board/board_markers.h"

namespace lumbrel {

class BoardRotation;
class Camera;

class BoardPosition final : public Component {
public:
    enum class ShowingType { LeftToRight, RightToLeft, UpToDown };

    BoardPosition(const Camera& mainCamera, const BoardMarkers& markers, const BoardRotation& rotation)
        : mainCamera_(mainCamera), markers_(markers), rotation_(rotation) {}

    // The way that HideAnim and ShowAnim slide, read when they start.
    ShowingType showingType = ShowingType::LeftToRight;

    // In screen pixels.
    void MoveToCanvasPositionImmidiate(Vec2 point);
    float deltaYBetweenSkinsShopAndCurrent() const {
        return HeightAboveCurrent(markers_.skinsShopPosition_Y);
    }
    float deltaYBetweenGameplayAndCurrent() const { return HeightAboveCurrent(markers_.gameplayPosition_Y); }

    Anim MoveToSkinsShopPositionAnim(float duration);
    Anim MoveToGameplayPositionAnim(float duration);
    Anim MoveToGameMenuPositionAnim(float duration);
    Anim HideToDownAnim(float duration);
    Anim HideAnim(float duration);
    Anim ShowAnim(float duration);

private:
    using Coordinate = std::function<float()>;

    void Update() override;
    void Place();

    // On the plane z = 0.
    Vec3 WorldPointUnder(Vec2 screenPoint) const;
    float HeightAboveCurrent(const RectTransform& marker) const;
    // Anchored like `marker` from then on, the board keeps its place when the screen changes.
    Anim MoveAnim(const RectTransform& marker, float mainMenuShare, float duration);
    Anim Slide(int axis, Coordinate end);
    Coordinate Side(ShowingType toTheRight) const;

    const Camera& mainCamera_;
    const BoardMarkers markers_;
    const BoardRotation& rotation_;
    const RectTransform* anchoredLike_ = &markers_.gameplayPosition_Y;
};

}  // namespace lumbrel
