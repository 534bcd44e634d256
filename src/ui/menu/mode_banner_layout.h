// Arranges a mode banner by its height: a strip with the icon beside the texts, or a card with the icon
// over them. Right-to-left languages get its mirror image.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace lumbrel {

class ModeBannerLayout final : public Layout {
public:
    static constexpr float progressTextOffsetX = 3;

    struct Parts {
        Image& solidColorImage;
        SceneObject& corners;  // what belongs to the outline of a banner at rest
        Mask& mask;
        RectTransform& boardImage;  // stands from the lower right; its pivot is on its right edge
        // These three stand from the lower left.
        RectTransform& modeIcon;
        Text& modeText;
        Text& progressText;
        RectTransform& textGradient;  // lies on its side, so that its height runs along the name
    };

    explicit ModeBannerLayout(const Parts& parts) : parts_(parts) {}

    bool syncSizeWithParent = true;

    Image& solidColorImage() const { return parts_.solidColorImage; }

    bool maskEnable() const { return parts_.mask.enabled(); }
    void setMaskEnable(bool enable) { parts_.mask.setEnabled(enable); }
    bool cornersEnable() const { return parts_.corners.active(); }
    void setCornersEnable(bool enable) { parts_.corners.setActive(enable); }
    Vec2 size() const { return rectTransform().size(); }
    void setSize(Vec2 size) { rectTransform().setSize(size); }

    void Rebuild() override;

private:
    void LayOutCard(float height);
    void LayOutStrip(float height);
    void PlaceTexts(Vec2 progressCorner, float scale);
    void PlaceIcon(Vec2 corner, float side);
    void PlaceBoard(Vec2 position, float scale);
    void UpdateTextGradient();
    void UpdateDirection();

    const Parts parts_;
};

}  // namespace lumbrel
