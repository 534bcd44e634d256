// Towers, crystals and figures each fall by rules of their own, so this component has nothing to do.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class GravityController final : public Component {};

}  // namespace lumbrel
