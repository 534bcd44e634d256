// Credits the crystals whose particles have reached the counter.
#pragma once

#include "core/shared_data.h"
#include "engine/scene/component.h"

namespace lumbrel {

class HintsAndCrystalsController : public Component {
public:
    void AddCrystal() { ++SharedData::crystalsIncome; }
};

}  // namespace lumbrel
