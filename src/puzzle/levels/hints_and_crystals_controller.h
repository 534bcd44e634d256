// Credits the crystals whose particles have reached the counter, and saves them once none is left in the air.
#pragma once

#include "core/shared_data.h"
#include "engine/scene/component.h"

namespace lumbrel {

class HintsAndCrystalsController : public Component {
public:
    void AddCrystal() {
        ++SharedData::crystalsIncome;
        isCreditUnsaved_ = true;
    }

    // When the last particle has landed. A board's own save comes before its last particles land, above all
    // on a picture, whose particles wait for its end, so the credits would otherwise be kept only in memory
    // until the next board is solved.
    void SaveCredits();

private:
    bool isCreditUnsaved_ = false;
};

}  // namespace lumbrel
