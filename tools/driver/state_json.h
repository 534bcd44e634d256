// The answer to the driver's `state`.
#pragma once

#include "engine/os/storage/json.h"

namespace lumbrel {

Json StateJson(const std::vector<std::string>& errors);

// [x, y], to a hundredth.
Json ToJson(Vec2 point);

}  // namespace lumbrel
