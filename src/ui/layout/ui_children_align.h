// Moves a row of children, as one, to the left, middle or right of its rectangle. A text counts with the
// width that it really takes.
#pragma once

#include "engine/scene/rect_transform.h"

namespace lumbrel {

class UIChildrenAlign final : public Component {
public:
    enum class Align { Left, Center, Right };

    explicit UIChildrenAlign(Align align = Align::Center) : align_(align) {}

private:
    // Late, so that a text written in this frame is in its place when drawn.
    void LateUpdate() override;

    const Align align_;
};

}  // namespace lumbrel
