// A spring that kicks a value away from where it rests and lets it swing back. It reads the value anew
// every frame, so it rides on whatever else moves it.
#pragma once

#include "lib/anim/base_anim.h"

namespace lumbrel::inline QuilDev {

template <class T>
class SpringShake final : public BaseAnim {
public:
    // Takes effect at the next start.
    static constexpr std::string_view ImpulseParam = "impulse";

    // `impulse` is the starting speed and `backPower` the spring's strength.
    SpringShake(std::function<void(T)> setValue, std::function<T()> getValue, T impulse, float backPower,
                float damping);

    AnimResult StartAnimation() override;
    AnimResult NextFrame(float& deltaTime) override;

private:
    Anim CloneInternal() const override;
    void SetInheritParameter(const Parameter& parameter) override;

    const std::function<void(T)> setValue_;
    const std::function<T()> getValue_;
    T impulse_;
    const float backPower_;
    const float damping_;
    T startValue_{0};
    T speed_{0};
};

using ShakeTween = SpringShake<float>;
using ShakeVector3Tween = SpringShake<Vec3>;

}  // namespace lumbrel::inline QuilDev
