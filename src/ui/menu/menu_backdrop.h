// The main menu's ground, in the theme's gradient. It stays open behind the window to play, so that the
// board shows as the window fades.
#pragma once

#include "engine/ui/graphic.h"

namespace lumbrel {

class MenuBackdrop final : public Graphic {
public:
    // The window has rounded corners, and counts only while it is active.
    MenuBackdrop(const RectTransform& window, float cornerRadius)
        : window_(window), cornerRadius_(cornerRadius) {}

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;

private:
    const RectTransform& window_;
    const float cornerRadius_;
};

}  // namespace lumbrel
