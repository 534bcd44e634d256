// The face of the hint button: the number of credits or, with none left, the sign of an advert to watch.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class Image;
class Text;

class HintButton final : public Component {
public:
    static constexpr char AdLoadedState[] = "AdLoaded";
    static constexpr char NoAdState[] = "NoAd";
    static constexpr char AttentionState[] = "Attention";

    struct Parts {
        Text& numberText;
        SceneObject& number;
        Image& adSign;
        SceneObject& scaleContainer;
    };

    explicit HintButton(const Parts& parts);

private:
    void Update() override;
    void UpdateAdSign();

    Anim AdLoadedAnim() const;
    Anim NoAdAnim() const;
    Anim AttentionAnim();

    const Parts parts_;
    AnimPlayer animsPlayer_;
    int lastNumber_ = 0;
    float shakeRotation_ = 0;
};

}  // namespace lumbrel
