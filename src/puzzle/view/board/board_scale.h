// Shrinks the board until its content fits its frame on the screen. Add it to the object that scales.
#pragma once

#include "puzzle/view/board/board_markers.h"

namespace lumbrel {

class BoardView;
class BoardViewportRect;

class BoardScale final : public Component {
public:
    static inline BoardScale* instance = nullptr;

    BoardScale(const BoardMarkers& markers, const BoardViewportRect& boardViewportRect, BoardView& board)
        : markers_(markers), boardViewportRect_(boardViewportRect), board_(board) {}

    bool autoFitter = true;
    // The board turns by itself behind a menu. Only its tiles need fit, and it soon stops growing, so that it
    // does not pulse as it turns.
    bool presentationMode = false;

    float scale() const { return object().localScale().x; }
    // 0 is ignored.
    void setScale(float scale);

    // At most 1. Without a board, the present scale.
    float GetBestFitScale() const;

    void SetPresentationMode();

private:
    void Update() override;

    // A marker's frame in viewport units, carried along as the board moves away from `home`.
    Rect FollowingFrame(const RectTransform& frame, const RectTransform& home) const;
    float FitScale(const Rect& content, const Rect& frame) const;

    const BoardMarkers markers_;
    const BoardViewportRect& boardViewportRect_;
    BoardView& board_;
    float presentationModeDelay_ = 0;  // seconds
};

}  // namespace lumbrel
