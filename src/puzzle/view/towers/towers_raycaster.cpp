/*
 * Casts one ray against the masks in turn and stops at the first with a hit; all hits on that mask
 * are appended to the results, which stay as they were if every mask is missed.
 */
#include "puzzle/view/towers/towers_raycaster.h"

#include "engine/render/camera.h"

namespace lumbrel {

void TowersRaycaster::Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const {
    const Ray ray = eventCamera_.ScreenPointToRay(screenPoint);
    for (const std::uint32_t mask : {masks_.eventMask, masks_.secondLayerMask, masks_.thirdLayerMask}) {
        Physics::RaycastAll(ray, eventCamera_.farClip - eventCamera_.nearClip, mask, hits_);
        if (!hits_.empty()) break;
    }
    for (const RaycastHit& hit : hits_) {
        results.push_back({hit.collider->object(), &eventCamera_, hit.distance, hit.point, hit.normal});
    }
}

}  // namespace lumbrel
