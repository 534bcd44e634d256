// The passing changes of a tower's colours: the flash of a hit, unwrapping, the figure's tint, fading out.
// Each starts from wherever the one before left off.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class TowerViewCubes;
struct TowerColorsSO;

class TowerViewColorTweens final : public Component {
public:
    // `mainColors` gives the tower's own look, which a wrapper may be hiding.
    TowerViewColorTweens(TowerViewCubes& material, std::function<const TowerColorsSO&()> mainColors);

    void PlayOnCollideTween();
    void PlayFinalTween();
    void PlayFinalFigureColorTween(Color color);
    void PlayWrapperToMainColorsTween();
    void PlayNormalColorTween();
    void PlayHideTween();

private:
    void Update() override;

    Anim BlendTo(float factor);
    void Flash(float strength);
    void BlendIn();

    TowerViewCubes& material_;
    const std::function<const TowerColorsSO&()> mainColors_;

    // These two play alone, or as the steps of the third.
    const std::shared_ptr<AnimPlayer> blendFactorInPlayer_;
    const std::shared_ptr<AnimPlayer> blendFactorOutPlayer_;
    AnimPlayer blendFactorInOutPlayer_;
    AnimPlayer hideAnim_;
};

}  // namespace lumbrel
