// Parallel light that shines along its object's forward axis. While it runs, shaders see the way towards it
// as `LightDirection`.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class DirectionalLight final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumbrel
