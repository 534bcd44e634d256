/*
 * Treats several images as one glow: they share a colour, and each is switched on or off by its
 * own overlap with the culling rectangle.
 */
#include "puzzle/visuals/background/radial_gradient.h"

#include "engine/ui/image.h"

namespace lumbrel {

Color RadialGradient::color() const {
    // Needs at least one part; setColor keeps them all alike.
    return parts_.front()->color;
}

void RadialGradient::setColor(Color color) {
    for (RawImage* part : parts_) part->color = color;
}

void RadialGradient::Cull() {
    const Rect shown = cullingRect_.worldRect();
    for (const RawImage* part : parts_)
        part->object().setActive(part->rectTransform().worldRect().Overlaps(shown));
    culledWorldPosition_ = object().position();
}

void RadialGradient::Update() {
    // Only a move triggers this; after a change of size alone, Cull must be called.
    if (object().position() != culledWorldPosition_) Cull();
}

}  // namespace lumbrel
