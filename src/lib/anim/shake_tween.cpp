/*
 * Moves a value by a damped spring: the start notes the resting value and the kick, and each frame
 * reads the value, steps it and writes it back until speed and distance are both negligible.
 */
#include "lib/anim/shake_tween.h"

#include "lib/anim/box.h"

namespace lumbrel::inline QuilDev {
namespace {

// Longer steps would let the spring blow up.
constexpr float kLongestStep = 1 / 30.0f;
// How fast a spring that has lost its speed creeps home, per second.
constexpr float kHomingRate = 10;
constexpr float kNegligible = 0.0001f;

bool IsNegligible(float v) {
    return std::abs(v) < kNegligible;
}

// Compares the squared length, so the limit on the length itself is 0.01.
bool IsNegligible(Vec3 v) {
    return glm::dot(v, v) < kNegligible;
}

}  // namespace

template <class T>
SpringShake<T>::SpringShake(std::function<void(T)> setValue, std::function<T()> getValue, T impulse,
                            float backPower, float damping)
    : setValue_(std::move(setValue)),
      getValue_(std::move(getValue)),
      impulse_(impulse),
      backPower_(backPower),
      damping_(damping) {}

template <class T>
AnimResult SpringShake<T>::StartAnimation() {
    speed_ = impulse_;
    startValue_ = getValue_();
    return AnimResult::Active;
}

template <class T>
AnimResult SpringShake<T>::NextFrame(float& deltaTime) {
    // Also reports the shortened step as the time used.
    const float dt = deltaTime = std::min(deltaTime, kLongestStep);
    T value = getValue_() + speed_ * dt;
    // Uses the value already moved, not the old one; this order keeps the swing steadier.
    speed_ += dt * backPower_ * (startValue_ - value);
    speed_ = Lerp(speed_, T(0), dt * damping_);

    bool isHome = false;
    // Speed also vanishes at the turn of a swing, so the distance must be negligible too before
    // the spring ends.
    if (IsNegligible(speed_)) {
        value = Lerp(value, startValue_, dt * kHomingRate);
        isHome = IsNegligible(value - startValue_);
    }
    // The last write lands exactly on the start value.
    setValue_(isHome ? startValue_ : value);
    return CompletedIf(isHome);
}

template <class T>
Anim SpringShake<T>::CloneInternal() const {
    return std::make_shared<SpringShake>(setValue_, getValue_, impulse_, backPower_, damping_);
}

template <class T>
void SpringShake<T>::SetInheritParameter(const Parameter& parameter) {
    if (IsMyParameter(parameter, ImpulseParam)) impulse_ = Std::SmartCast<T>(parameter.value);
}

// The member bodies are in this source file, so another T needs its own line here to link.
template class SpringShake<float>;
template class SpringShake<Vec3>;

}  // namespace lumbrel::inline QuilDev
