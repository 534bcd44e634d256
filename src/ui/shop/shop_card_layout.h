// Where the skins shop's card stands, and so where the board goes while the shop is open. In portrait the
// card is at the bottom, under the board. In landscape the two stand side by side, the card at the end where
// reading ends, as phones lay out a whole screen for a language that is read from the right; but where the
// board would keep too little of its width beside the card, as on a nearly square window, the card lies
// under it as in portrait. Lengths are reference units.
#pragma once

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class BoardViewportRect;

// On the card.
class ShopCardLayout final : public Component {
public:
    // The card's size at scale 1, and its distance from the edges of its room.
    static constexpr Vec2 kSize{788, 680};
    static constexpr float kMargin = 20;

    // What the card makes room for.
    struct Board {
        // The board's room while the shop is shut.
        const RectTransform& roomInPlay;
        const BoardViewportRect& onScreen;
    };

    explicit ShopCardLayout(const Board& board) : board_(board) {}

    // Whether the card stands beside the board, in a room of this size.
    static bool StandsBeside(Vec2 room, Vec2 boardRoomInPlay);
    // Beside the board, in a room of this size.
    static float LandscapeScale(Vec2 room);
    // The part of the room's width, in shares of it, that the card leaves the board when beside it.
    static Vec2 LandscapeBoardSpan(Vec2 room);

private:
    void LateUpdate() override;
    void Place(Vec2 anchor, Vec2 offset, float scale);
    // How far the card at its place must move on, away from the board, so that the two do not meet while the
    // board is still on its way or still shrinking.
    Vec2 AwayFromBoard(Vec2 anchor) const;

    const Board board_;
};

// On a rectangle that tells the board where to go while the shop is open: where the card stands beside the
// board, it spans the part of its parent that the card leaves, at the heights of `landscapeY` (shares of the
// parent's height). Where `landscapeY` is one height, it is a point in the middle of that part. Where the
// card lies under the board, it keeps its anchors.
class BesideShopCard final : public Component {
public:
    BesideShopCard(Vec2 landscapeY, const RectTransform& boardRoomInPlay)
        : landscapeY_(landscapeY), boardRoomInPlay_(boardRoomInPlay) {}

private:
    void Awake() override;
    void Update() override;

    const Vec2 landscapeY_;
    const RectTransform& boardRoomInPlay_;
    Vec2 portraitMin_{0}, portraitMax_{0};
};

}  // namespace lumbrel
