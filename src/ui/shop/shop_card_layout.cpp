#include "ui/shop/shop_card_layout.h"

#include <algorithm>

#include "core/screen_orientation_controller.h"
#include "core/shared_consts.h"
#include "engine/os/screen.h"
#include "puzzle/view/board/board_viewport_rect.h"
#include "ui/layout/mirroring.h"

namespace lumbrel {
namespace {

// Under the board the card may take this much of its room's width and height; the board keeps the upper
// half.
constexpr Vec2 kLargestBelowShare{0.96f, 0.47f};
// Beside the board it takes half the width, but no less than keeps each cell large enough for a thumb (the
// canvas's units are smaller there by 828 / 1472), and no more than is good to look at.
constexpr float kLandscapeWidthShare = 0.5f;
constexpr float kThumbScale = 1.4f, kLargestLandscapeScale = 1.7f;
// Between the board's room and the edges of the screen and of the card.
constexpr float kBoardMargin = 48;
// Beside the card the board must keep at least this share of the width of its room in play. It has nearly
// the whole height there, more than in play, so the width decides.
constexpr float kLeastBoardWidth = 0.5f;
// Kept between the card and a board that is still on its way; less than the room that the card leaves the
// board at rest.
constexpr float kClearance = 4;

// Under the board the card is as large as in portrait, whose units the short side of the screen has 828 of.
float BelowScale(Vec2 room) {
    const Vec2 units = SharedConsts::ReferenceResolution;
    const float largest = ScreenOrientationController::isPortrait() ? 1 : units.y / units.x;
    const Vec2 share = room * kLargestBelowShare / ShopCardLayout::kSize;
    return std::min({largest, share.x, share.y});
}

}  // namespace

bool ShopCardLayout::StandsBeside(Vec2 room, Vec2 boardRoomInPlay) {
    if (ScreenOrientationController::isPortrait()) return false;
    const Vec2 span = LandscapeBoardSpan(room);
    return (span.y - span.x) * room.x >= kLeastBoardWidth * boardRoomInPlay.x;
}

float ShopCardLayout::LandscapeScale(Vec2 room) {
    const float wide = (room.x * kLandscapeWidthShare - 2 * kMargin) / kSize.x;
    const float high = (room.y - 2 * kMargin) / kSize.y;
    return std::min(std::clamp(wide, kThumbScale, kLargestLandscapeScale), high);
}

Vec2 ShopCardLayout::LandscapeBoardSpan(Vec2 room) {
    const float card = kSize.x * LandscapeScale(room) + kMargin;
    const Vec2 span = Vec2(kBoardMargin, room.x - card - kBoardMargin) / room.x;
    return ReadingDirection() > 0 ? span : 1.0f - Vec2(span.y, span.x);
}

void ShopCardLayout::LateUpdate() {
    const Vec2 room = rectTransform().parentRect()->size();
    if (StandsBeside(room, board_.roomInPlay.size())) {
        const float side = ReadingDirection() > 0 ? 1 : 0;
        Place({side, 0.5f}, {(1 - 2 * side) * kMargin, 0}, LandscapeScale(room));
    } else {
        Place(Anchor::Bottom, {0, kMargin}, BelowScale(room));
    }
}

void ShopCardLayout::Place(Vec2 anchor, Vec2 offset, float scale) {
    RectTransform& card = rectTransform();
    if (object().localScale() != Vec3(scale)) object().setLocalScale(Vec3(scale));
    if (card.anchorMin() != anchor || card.pivot() != anchor || card.anchoredPosition() != offset) {
        card.Pin(anchor, offset);
    }
    const Vec2 away = AwayFromBoard(anchor);
    if (away != Vec2(0)) card.Pin(anchor, offset + away);
}

Vec2 ShopCardLayout::AwayFromBoard(Vec2 anchor) const {
    const Rect viewport = board_.onScreen.rect();
    if (viewport.size() == Vec2(0)) return Vec2(0);  // no board yet
    const Vec2 screen = Screen::size();
    const Rect board{viewport.min * screen, viewport.max * screen};
    // In the units of the card's room, which are pixels divided by its scale.
    const Vec2 unit = rectTransform().parentRect()->worldScale();
    const Rect card = rectTransform().worldRect();
    if (anchor == Anchor::Bottom)
        return {0, std::min((board.min.y - card.max.y) / unit.y - kClearance, 0.0f)};
    if (anchor.x == 1) return {std::max((board.max.x - card.min.x) / unit.x + kClearance, 0.0f), 0};
    return {std::min((board.min.x - card.max.x) / unit.x - kClearance, 0.0f), 0};
}

void BesideShopCard::Awake() {
    portraitMin_ = rectTransform().anchorMin();
    portraitMax_ = rectTransform().anchorMax();
    Update();
}

void BesideShopCard::Update() {
    RectTransform& rect = rectTransform();
    const Vec2 room = rect.parentRect()->size();
    Vec2 min = portraitMin_, max = portraitMax_;
    if (ShopCardLayout::StandsBeside(room, boardRoomInPlay_.size())) {
        const Vec2 span = ShopCardLayout::LandscapeBoardSpan(room);
        const bool isPoint = landscapeY_.x == landscapeY_.y;
        min = {isPoint ? (span.x + span.y) / 2 : span.x, landscapeY_.x};
        max = {isPoint ? min.x : span.y, landscapeY_.y};
    }
    if (rect.anchorMin() != min || rect.anchorMax() != max) rect.setAnchors(min, max);
}

}  // namespace lumbrel
