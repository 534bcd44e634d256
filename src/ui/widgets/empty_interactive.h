// A graphic that draws nothing, but can be hit by a press.
#pragma once

#include "engine/ui/graphic.h"

namespace lumbrel {

class EmptyInteractive final : public Graphic {
public:
    EmptyInteractive() { raycastTarget = true; }

    void BuildMesh(UIMesh&, float) override {}
};

}  // namespace lumbrel
