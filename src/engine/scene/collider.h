// Boxes that rays hit and volumes that notice them. Each follows its object's pose and scale, and takes part
// while it is running. Bit n of a layer mask selects the colliders whose object is on layer n.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/ray.h"
#include "engine/scene/component.h"

namespace lumbrel {

class BoxCollider final : public Component {
public:
    explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = Vec3(0))
        : size(boxSize), center(boxCenter) {}

    // In the object's space.
    Vec3 size;
    Vec3 center;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Rays pass through it.
class TriggerVolume final : public Component {
public:
    explicit TriggerVolume(Vec3 boxSize = Vec3(1), std::uint32_t mask = ~0u)
        : size(boxSize), layerMask(mask) {}

    // In the object's space, around its origin.
    Vec3 size;
    std::uint32_t layerMask;

    // A collider overlaps the volume that did not in the last frame.
    Signal<BoxCollider&> onEnter;

    // For the frame loop.
    static void UpdateAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Entry {
        TriggerVolume* volume;
        BoxCollider* collider;
    };

    void FindEntries(std::vector<Entry>& entries);

    std::vector<Handle<BoxCollider>> inside_;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0;
    Vec3 point{0};
    Vec3 normal{0};
};

namespace Physics {

// Replaces `hits` with the colliders that the ray enters within `maxDistance`, nearest first.
void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask, std::vector<RaycastHit>& hits);

}  // namespace Physics
}  // namespace lumbrel
