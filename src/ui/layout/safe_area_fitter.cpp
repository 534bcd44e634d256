/*
 * Shifts the rectangle's offsets inward by the safe area's margins, turned from pixels into units.
 * Each fit starts again from the offsets held at construction, so repeated fits don't add up.
 */
#include "ui/layout/safe_area_fitter.h"

#include "engine/os/screen.h"

namespace lumbrel {

SafeAreaFitter::SafeAreaFitter(Edges edges)
    : edges_(edges),
      defaultMinOffset_(rectTransform().offsetMin()),
      defaultMaxOffset_(rectTransform().offsetMax()) {}

void SafeAreaFitter::Fit() {
    // Noted first, so that the change of size that follows finds nothing left to do.
    last_ = PresentConditions();
    const Vec2 lowInset = last_.safeArea.min * Vec2(edges_.fitLeft, edges_.fitBottom);
    // Zero or negative: on a screen 1000 pixels wide with a safe area that ends at 960, x is -40
    // and pulls the right side in.
    const Vec2 highInset =
        (last_.safeArea.max - Vec2(last_.screenSize)) * Vec2(edges_.fitRight, edges_.fitTop);
    rectTransform().setOffsets(defaultMinOffset_ + lowInset * last_.unitsPerPixel,
                               defaultMaxOffset_ + highInset * last_.unitsPerPixel);
}

SafeAreaFitter::Conditions SafeAreaFitter::PresentConditions() const {
    return {Screen::size(), Screen::safeArea(),
            customScale.value_or(object().InverseTransformVector(Vec3(1)))};
}

void SafeAreaFitter::FitIfChanged() {
    if (PresentConditions() != last_) Fit();
}

}  // namespace lumbrel
