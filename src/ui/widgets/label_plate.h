// A plate behind a label, so that the words stand apart from whatever drifts past them.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class CanvasGroup;
class Text;

// Keeps its rectangle as wide as the words, and moves and fades with them. A child would be drawn over the
// label, so it is an earlier sibling, anchored alike.
class LabelPlate final : public Component {
public:
    // The padding is at either end of the words.
    LabelPlate(const Text& label, float padding);

private:
    void LateUpdate() override;

    const Text& label_;
    const float padding_;
    CanvasGroup& group_;
};

}  // namespace lumbrel
