// Credits the crystals whose particles have reached the counter, and saves those whose board has been left.
#pragma once

#include "core/shared_data.h"
#include "engine/scene/component.h"

namespace lumbrel {

class HintsAndCrystalsController : public Component {
public:
    void AddCrystal() { ++SharedData::crystalsIncome; }

    // For crystals credited after their board's own save, which comes as the board is left: above all on a
    // picture, whose particles wait for its end. They would otherwise be kept only in memory until the next
    // board is solved. A crystal credited on its own board needs none: until that board is saved, a new
    // start plays it again, crystals and all.
    void SaveCredits();
};

}  // namespace lumbrel
