/*
 * Copies the label's alpha to the plate's group and, while that is not zero, its position and ink
 * width to the plate's rectangle.
 */
#include "ui/widgets/label_plate.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace lumbrel {

LabelPlate::LabelPlate(const Text& label, float padding)
    : label_(label), padding_(padding), group_(object().Add<CanvasGroup>(0.0f)) {}

void LabelPlate::LateUpdate() {
    group_.alpha = label_.isRunning() ? label_.alpha() : 0;
    if (group_.alpha == 0) return;

    RectTransform& plate = rectTransform();
    plate.setAnchoredPosition(label_.rectTransform().anchoredPosition());
    // Ink 100 wide with a padding of 8 gives 116; the height stays as it was.
    plate.setSize({label_.inkRect().width() + 2 * padding_, plate.height()});
}

}  // namespace lumbrel
