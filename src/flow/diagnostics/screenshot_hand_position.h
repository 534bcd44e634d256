// For staging store pictures: holds its object over the top of the board's second tower, if there is one.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class ScreenshotHandPosition final : public Component {
private:
    void Update() override;
};

}  // namespace lumbrel
