// The button at the foot of the shop. With every skin free, all it has to say is "Continue".
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class CanvasGroup;
class FlickeringElement;
class Text;

// It is as wide as it was made, or wider where its label needs that.
class GetNewButton final : public Component {
public:
    struct Parts {
        CanvasGroup& canvasGroup;
        CanvasGroup& attentionSign;
        Text& buttonText;
        FlickeringElement& flickering;
    };

    explicit GetNewButton(const Parts& parts);

    // Holds the fades "Show" and "Hide". The shop switches the button without them.
    AnimPlayer visibilityPlayer;

private:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Start() override;
    void Update() override { EngineAnimPlayer::Update(visibilityPlayer); }
    void Refresh();

    const Parts parts_;
    const float minWidth_;
};

}  // namespace lumbrel
