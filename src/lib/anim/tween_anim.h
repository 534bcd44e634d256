// The node that carries a value from a start to an end along an easing curve.
#pragma once

#include <stdexcept>
#include <type_traits>

#include "lib/anim/base_anim.h"
#include "lib/anim/box.h"

namespace lumbrel::inline QuilDev {

// The parameters that a tween answers to.
namespace TweenParams {
inline constexpr std::string_view LerpParam = "lerpParam";
inline constexpr std::string_view EaseParam = "easeParam";  // an Easing or an EasingFuncs::Func
inline constexpr std::string_view StartValueParam = "startValue";
inline constexpr std::string_view EndValueParam = "endValue";
}  // namespace TweenParams

template <class T>
class TweenAnim;

template <class T>
using SetValueDelegate = std::function<void(TweenAnim<T>&)>;
// The progress is eased, and may leave 0..1.
template <class T>
using LerpDelegate = T (*)(T start, T end, float progress);

// What every frame reads comes first, to share cache lines.
template <class T>
struct TweenParameters {
    T startValue{};
    T endValue{};
    LerpDelegate<T> lerpDelegate = nullptr;
    EasingFuncs::Func easeDelegate = EasingFuncs::Get(Easing::CubicOut);
    SetValueDelegate<T> onValueChangedDelegate;
    // Runs first at every start; the place to read start and end values.
    SetValueDelegate<T> preStartDelegate;

    // Free for the delegates.
    std::any userData;

    // The names must outlive the tween.
    std::string_view startValueParamName = TweenParams::StartValueParam;
    std::string_view endValueParamName = TweenParams::EndValueParam;
    std::string_view userDataParamName;
};

template <class T>
class TweenAnim final : public BaseAnim {
    float duration_ = 0;
    float time_ = 0;

public:
    // Throws std::invalid_argument when a delegate that every frame needs is missing.
    explicit TweenAnim(TweenParameters<T> given) : parameters(std::move(given)) {
        if (!parameters.easeDelegate) throw std::invalid_argument("easeDelegate can not be null");
        if (!parameters.lerpDelegate) throw std::invalid_argument("lerpDelegate can not be null");
        if (!parameters.onValueChangedDelegate)
            throw std::invalid_argument("setValueDelegate can not be null");
    }

    // The last one reached.
    T value{};
    TweenParameters<T> parameters;

    float duration() const override { return duration_; }
    void setDuration(float duration) override { duration_ = duration; }

    AnimResult StartAnimation() override {
        if (parameters.preStartDelegate) parameters.preStartDelegate(*this);
        time_ = 0;
        ApplyValue();
        return CompletedIf(duration_ <= 0);
    }

    AnimResult NextFrame(float& deltaTime) override {
        if (time_ + deltaTime >= duration_) {
            deltaTime = std::min(deltaTime, std::max(duration_ - time_, 0.0f));
            time_ = duration_;
        } else {
            time_ += deltaTime;
        }
        ApplyValue();
        return CompletedIf(time_ == duration_);
    }

private:
    void ApplyValue() {
        const float progress = duration_ <= 0 ? 1 : Clamp01(time_ / duration_);
        value = parameters.lerpDelegate(parameters.startValue, parameters.endValue,
                                        parameters.easeDelegate(progress));
        parameters.onValueChangedDelegate(*this);
    }

    Anim CloneInternal() const override {
        return Anim(std::make_shared<TweenAnim>(parameters)).SetDuration(duration_);
    }

    void SetInheritParameter(const Parameter& parameter) override {
        const std::any& sent = parameter.value;
        if (IsMyParameter(parameter, parameters.startValueParamName)) {
            parameters.startValue = Std::SmartCast<T>(sent);
        } else if (IsMyParameter(parameter, parameters.endValueParamName)) {
            parameters.endValue = Std::SmartCast<T>(sent);
        } else if (IsMyParameter(parameter, parameters.userDataParamName)) {
            parameters.userData = sent;
        } else if (IsMyParameter(parameter, TweenParams::LerpParam)) {
            parameters.lerpDelegate = std::any_cast<LerpDelegate<T>>(sent);
        } else if (IsMyParameter(parameter, TweenParams::EaseParam)) {
            const auto* const func = std::any_cast<EasingFuncs::Func>(&sent);
            parameters.easeDelegate = func ? *func : EasingFuncs::Get(Std::SmartCast<Easing>(sent));
        }
    }
};

namespace Anims {

// Each end is a T, or a function that gives one and is asked at every start: the start first.
template <class T, class Start, class End, class SetValue>
Anim GenericTween(Start startValue, End endValue, LerpDelegate<T> lerp, SetValue setValue) {
    constexpr bool kReadsStart = std::is_invocable_v<Start>;
    constexpr bool kReadsEnd = std::is_invocable_v<End>;

    TweenParameters<T> parameters{.lerpDelegate = lerp};
    parameters.onValueChangedDelegate = [setValue = std::move(setValue)](TweenAnim<T>& tween) {
        setValue(tween.value);
    };
    if constexpr (!kReadsStart) parameters.startValue = startValue;
    if constexpr (!kReadsEnd) parameters.endValue = endValue;
    if constexpr (kReadsStart || kReadsEnd) {
        parameters.preStartDelegate = [=](TweenAnim<T>& tween) {
            if constexpr (kReadsStart) tween.parameters.startValue = startValue();
            if constexpr (kReadsEnd) tween.parameters.endValue = endValue();
        };
    }
    return std::make_shared<TweenAnim<T>>(std::move(parameters));
}

}  // namespace Anims
}  // namespace lumbrel::inline QuilDev
