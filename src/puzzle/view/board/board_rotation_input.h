// Reads the finger below the board: sideways it turns the board, a quarter at a time, and up or down it tilts
// it. Add it to a surface that catches the presses that nothing else takes.
#pragma once

#include <optional>

#include "engine/input/pointer.h"

namespace lumbrel {

class BoardViewportRect;

class BoardRotationInput final : public Component, public PressHandler, public DragHandler {
public:
    explicit BoardRotationInput(const BoardViewportRect& boardRect) : boardRect_(boardRect) {}

    // What the finger asks for, in degrees: the turn and the tilt.
    float yAxisAngle = 0;
    float xAxisAngle = 0;

    // A drag ended on another quarter than it began on.
    Signal<> onBoardRotated;

    bool onDrag() const { return pointerId_.has_value(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnDisable() override;
    void Release();

    const BoardViewportRect& boardRect_;
    std::optional<int> pointerId_;
    float startDragYAxisAngle_ = 0;
    float tiltPerPixel_ = 0;
    float turnSpeed_ = 0;  // of the last move, in degrees a second
};

}  // namespace lumbrel
