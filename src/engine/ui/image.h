// Pictures in the interface: a sprite, a whole texture, or plain colour.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace lumbrel {

struct Sprite;

// A sprite that has a border is sliced: its corners keep their size and the rest stretches.
class Image final : public Graphic {
public:
    // Without a sprite, a rectangle of plain colour.
    explicit Image(const Sprite* shown = nullptr, Color tint = kWhite);

    const Sprite* sprite;

    // The share of the picture shown, from its left edge.
    float fillAmount = 1;

    // Fits the sprite into the rectangle without stretching it.
    bool preserveAspect = false;

    // Scales the corners of a sliced sprite.
    float borderScale = 1;

    // Whether a sliced sprite's middle is drawn, for a frame that has none. Where an opaque cover hides the
    // middle, say so with `centerCovered` instead.
    bool fillCenter = true;

    // Something opaque drawn over this image, under the same canvas groups, hides a sliced sprite's middle.
    // The middle is then left out while those groups are opaque, and drawn while they fade, for the cover
    // lets it through.
    bool centerCovered = false;

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;
};

class RawImage final : public Graphic {
public:
    explicit RawImage(std::shared_ptr<const Texture> shown = nullptr, Color tint = kWhite);

    std::shared_ptr<const Texture> texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void BuildMesh(UIMesh& mesh, float pixelsPerUnit) override;
};

}  // namespace lumbrel
