// The one finger that drags a scrolling list: how far it has gone and how fast it is going.
#pragma once

#include <optional>

#include "engine/input/pointer.h"

namespace lumbrel {

class ScrollDrag {
public:
    // Distances are in the space of `view`.
    explicit ScrollDrag(const SceneObject& view) : view_(view) {}

    bool isActive() const { return pointerId_.has_value(); }
    Vec2 travel() const { return travel_; }
    Vec2 velocity() const { return velocity_; }

    // Each is false for a finger other than the first.
    bool Begin(const PointerEvent& event);
    bool Move(const PointerEvent& event);
    bool End(const PointerEvent& event);
    void Abandon() { pointerId_.reset(); }

    // Once a frame while active.
    void MeasureVelocity(float seconds);

private:
    const SceneObject& view_;
    std::optional<int> pointerId_;
    Vec2 travel_{0};
    Vec2 measuredTravel_{0};
    Vec2 velocity_{0};
};

// How far content follows a pull past its end: less and less, and never by `limit`.
float RubberBand(float pull, float limit);

}  // namespace lumbrel
