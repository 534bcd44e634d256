// Paints a large rectangle, normally the screen, and leaves its own rectangle open.
#pragma once

#include "engine/ui/graphic.h"

namespace lumbrel {

class RectangleHoleGraphic final : public Graphic {
public:
    explicit RectangleHoleGraphic(const RectTransform& screenRectTransform)
        : screenRectTransform_(screenRectTransform) {}

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;

private:
    const RectTransform& screenRectTransform_;
};

}  // namespace lumbrel
