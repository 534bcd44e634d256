// Finds the tower under a touch. When the towers themselves are missed, it tries two layers of wider boxes,
// so that a thin or half-hidden one is still easy to take.
#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/collider.h"

namespace lumbrel {

class TowersRaycaster final : public Raycaster {
public:
    struct Masks {
        std::uint32_t eventMask;
        std::uint32_t secondLayerMask;
        std::uint32_t thirdLayerMask;
    };

    TowersRaycaster(const Camera& eventCamera, Masks masks) : eventCamera_(eventCamera), masks_(masks) {}

    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const override;

private:
    const Camera& eventCamera_;
    const Masks masks_;
    mutable std::vector<RaycastHit> hits_;  // scratch
};

}  // namespace lumbrel
