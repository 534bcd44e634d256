/*
 * Keeps the light in the running list while enabled; Graphics uses the first entry.
 */
#include "engine/render/directional_light.h"

#include "engine/scene/running_list.h"

namespace lumbrel {

void DirectionalLight::OnEnable() {
    RunningList<DirectionalLight>::Add(*this);
}

void DirectionalLight::OnDisable() {
    RunningList<DirectionalLight>::Remove(*this);
}

}  // namespace lumbrel
