// The button at the foot of the shop. With every skin free, all it has to say is "Continue".
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class Text;

// It is as wide as it was made, or wider where its label needs that.
class GetNewButton final : public Component {
public:
    explicit GetNewButton(Text& buttonText);

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

    Text& buttonText_;
    const float minWidth_;
};

}  // namespace lumbrel
