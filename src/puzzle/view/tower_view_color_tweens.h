// The passing changes of a tower's colours: the flash of a hit, unwrapping, the figure's tint, fading out.
// Each starts from wherever the one before left off.
#pragma once

#include <functional>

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

    TowerViewCubes& material_;
    const std::function<const TowerColorsSO&()> mainColors_;
};

}  // namespace lumbrel
