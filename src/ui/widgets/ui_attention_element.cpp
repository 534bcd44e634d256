/*
 * Shows or hides a sign by choosing at each update between two named animations. The one that
 * shows it runs an endless wobble beside the fade, which calls back into IdleAnimation; the phases
 * and the strength of the wobble live in the component between calls.
 */
#include "ui/widgets/ui_attention_element.h"

#include "core/shared_data.h"
#include "engine/ui/canvas.h"
#include "lib/anim/anims.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr char kShow[] = "Show";
constexpr char kHide[] = "Hide";

constexpr float kFadeTime = 0.3f;
constexpr float kHiddenScale = 0.5f;

constexpr float kEnvelopeSpeed = 0.9249392f;  // radians a second
constexpr float kWobbleSpeed = 12;            // radians a second
constexpr float kPowerRise = 0.05f;           // a frame
constexpr float kPowerFall = 0.01f;           // a frame
constexpr float kWobbleScale = 0.09f;
constexpr float kWobbleAngle = 0.1f * kRadToDeg;

}  // namespace

UIAttentionElement::UIAttentionElement(CanvasGroup& sign, AttentionController::ElementId id, GameMode mode)
    : elementId(id), gameMode(mode), signTransform_(sign.object()) {
    const auto fadeTo = [&](float alpha, float scale) {
        return Anims::Alpha(sign, alpha).SetDuration(kFadeTime)
               * Anims::LocalScale(sign, scale).SetDuration(kFadeTime);
    };
    const Anim wobble = Anims::MakeInfinity([this](float deltaTime) { IdleAnimation(deltaTime); });
    // The product binds tighter than the sum: the scale is set to half first, then the fade and
    // the wobble run together.
    animPlayer_.Add(kShow, Anims::LocalScale(sign, kHiddenScale) + fadeTo(1, 1) * wobble);
    animPlayer_.Add(kHide, fadeTo(0, kHiddenScale));
    Reset();
}

void UIAttentionElement::Reset() {
    // Hide has to be the current animation before the jump to its end; the next update then finds
    // the name it wants and does not play it again.
    animPlayer_.Play(kHide);
    animPlayer_.GotoEndAndStop();
}

void UIAttentionElement::ShowIfHighlighted() {
    // Hiding at once lets the next update that is due play the entrance from its start.
    Reset();
    isEnabled = true;
    animCounterA_ = animCounterB_ = 0;
}

void UIAttentionElement::Update() {
    const bool isDue = SharedData::isGameLoaded && isEnabled
                       && AttentionController::IsHighlighted(elementId, gameMode)
                       && !UIController::instance->isMainAnimationPlaying();
    const std::string_view wanted = isDue ? kShow : kHide;
    // Plays on a change of name only, since a call in each frame would keep starting the animation
    // over.
    if (animPlayer_.currentAnimName() != wanted) animPlayer_.Play(wanted);
    EngineAnimPlayer::Update(animPlayer_);
}

void UIAttentionElement::IdleAnimation(float deltaTime) {
    animCounterA_ += deltaTime * kEnvelopeSpeed;
    // The strength rises from 0 to 1 in 20 calls and falls back in 100. The slow sine is positive
    // for about 3.4 seconds at a time; with `animate` off the wobble dies down instead of stopping
    // short.
    animPower_ = Clamp01(animPower_ + (animate && std::sin(animCounterA_) > 0 ? kPowerRise : -kPowerFall));
    animCounterB_ += deltaTime * kWobbleSpeed;

    signTransform_.setLocalScale(Vec3(1 + animPower_ * kWobbleScale * std::sin(animCounterB_)));
    if (rotate) {
        // Half the phase speed gives one rock for two pulses of the scale, up to 0.1 radians, or
        // about 5.7 degrees, either way.
        const float angle = animPower_ * kWobbleAngle * std::sin(animCounterB_ * 0.5f);
        signTransform_.setLocalRotation(AngleAxis(angle, kForward));
    }
}

}  // namespace lumbrel
