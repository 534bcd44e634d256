/*
 * Each frame shows either the number of credits or, at zero and below, the advert sign with its
 * animation. One player holds the three named clips, and the name of its current clip serves as
 * the sign's state, which UpdateAdSign compares before it switches. The attention clip turns the
 * container through shakeRotation_, so that field and the object's rotation are written together.
 */
#include "ui/hud/hint_button.h"

#include "core/shared_consts.h"
#include "core/shared_data.h"
#include "engine/os/frame_clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lib/anim/anims.h"
#include "lib/anim/shake_tween.h"
#include "services/ads/game_ads.h"

namespace lumbrel {
namespace {

constexpr float kSignFadeTime = 0.08f;
constexpr float kNoAdAlpha = 0.4f;

constexpr float kShakeImpulse = 270;  // degrees a second
constexpr float kShakeBackPower = 500;
constexpr float kShakeDamping = 7.5f;
constexpr float kPauseBetweenShakes = 8;

// Turn and scale run side by side. The two clips that do not shake start with this, so an angle
// left by an interrupted shake is taken back.
Anim Straighten(SceneObject& object, float scale, float duration) {
    return (Anims::LocalRotation(object, kNoRotation) * Anims::LocalScale(object, scale))
        .SetDuration(duration);
}

}  // namespace

HintButton::HintButton(const Parts& parts) : parts_(parts) {
    animsPlayer_.Add(AdLoadedState, AdLoadedAnim())
        .Add(NoAdState, NoAdAnim())
        .Add(AttentionState, AttentionAnim());
    // Gives the player a current clip, so that UpdateAdSign has a state to compare from the first
    // frame on.
    animsPlayer_.Play(NoAdState);
}

void HintButton::Update() {
    const int credits = SharedData::totalSkips();
    parts_.number.setActive(credits > 0);
    parts_.adSign.object().setActive(credits <= 0);
    if (credits <= 0) {
        UpdateAdSign();
    } else if (std::exchange(lastNumber_, credits) != credits) {
        // lastNumber_ starts at 0 and this branch needs credits above 0, so the first count, say
        // 3, is always written.
        parts_.numberText.setText(std::to_string(credits));
    }
}

void HintButton::UpdateAdSign() {
    const std::string_view state = animsPlayer_.currentAnimName();
    const bool isStuck =
        FrameClock::time() - SharedData::subLevelStartTime > SharedConsts::HintAttentionDelay;
    if (!GameAds::isRewardedAdLoaded()) {
        if (state == AdLoadedState) animsPlayer_.Play(NoAdState);
    } else if (!isStuck) {
        // Also the way back from the attention clip, once a later subLevelStartTime has made
        // isStuck false.
        if (state != AdLoadedState) animsPlayer_.Play(AdLoadedState);
    } else if (state != AttentionState) {
        // The shake reads its angle back from this field, so what an earlier shake left there must
        // not carry over.
        shakeRotation_ = 0;
        animsPlayer_.Play(AttentionState);
    }
    // The player is updated only here, so the sign's clips do not advance while there are credits.
    EngineAnimPlayer::Update(animsPlayer_);
}

Anim HintButton::AdLoadedAnim() const {
    SceneObject& face = parts_.scaleContainer;
    const Anim bounce = Anims::LocalScale(face, 1.05f).SetDuration(kSignFadeTime)
                        + Anims::LocalScale(face, 1).SetDuration(0.3f);
    // The fade and the bounce start together after the straightening: 0.025 s, then 0.38 s for the
    // longer of the two.
    return Straighten(face, 0.98f, 0.025f)
           + Anims::Alpha(parts_.adSign, 1).SetDuration(kSignFadeTime) * bounce;
}

Anim HintButton::NoAdAnim() const {
    return Straighten(parts_.scaleContainer, 1, 0.1f) * Anims::Alpha(parts_.adSign, kNoAdAlpha);
}

Anim HintButton::AttentionAnim() {
    const auto turnTo = [this](float angle) {
        shakeRotation_ = angle;
        parts_.scaleContainer.setLocalRotation(AngleAxis(angle, kForward));
    };
    const Anim shake = std::make_shared<ShakeTween>(
        turnTo, [this] { return shakeRotation_; }, kShakeImpulse, kShakeBackPower, kShakeDamping);
    // The fade stands outside the loop, so it runs once while the shake and its pause repeat.
    return Anims::Alpha(parts_.adSign, 1).SetDuration(kSignFadeTime)
           * Anims::Loop(shake + Anims::Pause(kPauseBetweenShakes));
}

}  // namespace lumbrel
