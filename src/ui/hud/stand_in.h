// Shows one group just as far as another is faded out, so that the two can share a place.
#pragma once

#include "engine/ui/canvas.h"

namespace lumbrel {

class StandIn final : public Component {
public:
    StandIn(CanvasGroup& own, const CanvasGroup& other) : own_(own), other_(other) {}

private:
    void LateUpdate() override { own_.alpha = 1 - other_.alpha; }

    CanvasGroup& own_;
    const CanvasGroup& other_;
};

}  // namespace lumbrel
