/*
 * Two players drive one hand: the main one waits, then loops the stroke, and the stop one fades
 * the hand out and only then halts the main one. A subclass supplies the points through PointAt
 * and must have them ready before it calls Begin, which puts the trail at progress 0. Update has
 * to keep running for either player to advance.
 */
#include "flow/tutorials/gesture_hand.h"

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_utils.h"
#include "lib/anim/anims.h"
#include "lib/transform_extensions.h"

namespace lumbrel {
namespace {

constexpr const char* kPauseName = "Pause";
constexpr float kFadeInTime = 0.1f;
constexpr float kStrokeTime = 1;
constexpr float kFadeOutDelay = 1.12f;
constexpr float kFadeOutTime = 0.2f;
constexpr float kRestTime = 0.25f;

}  // namespace

// At 0.5 this gives a quarter of each end plus half of the anchor, so an anchor 2 above a straight
// way lifts the middle of the curve by 1.
Vec3 GestureHand::Path::PointAt(float progress) const {
    return Lerp(Lerp(startPoint, curveAnchorPoint, progress), Lerp(curveAnchorPoint, endPoint, progress),
                progress);
}

GestureHand::GestureHand(const Parts& parts) : parts_(parts) {
    mainPlayer_.Add(Anims::Pause(0).SetName(kPauseName) + Anims::Loop(MakeCycle()));
    stopPlayer_.Add(Fade(0, kFadeOutTime) + Anims::Call([this] {
                        mainPlayer_.Stop();
                        Show(false);
                    }));
    setAlpha(0);
    Show(false);
}

Anim GestureHand::MakeCycle() {
    const Anim appear = Anims::Call([this] {
        OnCycleStart();
        ResetTrail();
        Show(true);
    });
    const Anim stroke = Anims::FloatTween(0, 1, [this](float progress) { Place(progress); });
    // The four parts start together: the stroke ends at 1 s, the fade out runs from 1.12 s to 1.32
    // s, and the rest makes a cycle of 1.57 s.
    return appear * Fade(1, kFadeInTime).SetEase(Easing::Linear)
               * stroke.SetDuration(kStrokeTime).SetEase(parts_.handSpeedCurve)
               * (Anims::Pause(kFadeOutDelay) + Fade(0, kFadeOutTime).SetEase(Easing::Linear))
           + Anims::Pause(kRestTime);
}

Anim GestureHand::Fade(float alpha, float duration) {
    return Anims::FloatTween([this] { return parts_.hand.alpha; }, alpha,
                             [this](float value) { setAlpha(value); })
        .SetDuration(duration);
}

void GestureHand::Begin(float pause, float handScale, float trailWidth) {
    mainPlayer_.currentAnim().SetDuration(kPauseName, pause);
    mainPlayer_.Play();
    setAlpha(0);
    ResetTrail();
    parts_.hand.object().setLocalScale(Vec3(handScale));
    parts_.trail.widthMultiplier = trailWidth;
}

void GestureHand::Stop() {
    // May be called every frame, since a fade that is already running is not started again.
    if ((isGesturing() || parts_.hand.alpha > 0) && !stopPlayer_.isPlaying()) stopPlayer_.Play();
}

void GestureHand::Update() {
    EngineAnimPlayer::Update(mainPlayer_);
    // The stop player goes second, so that its alpha wins over one the cycle wrote in the same
    // frame.
    EngineAnimPlayer::Update(stopPlayer_);
}

void GestureHand::setAlpha(float alpha) {
    parts_.hand.alpha = alpha;
    Material& material = *parts_.trail.material;
    material.setColor(material.color().WithAlpha(alpha));
}

void GestureHand::Show(bool isShown) {
    parts_.hand.object().setActive(isShown);
    parts_.trail.object().setActive(isShown);
}

void GestureHand::Place(float progress) {
    const Vec3 point = PointAt(progress);
    RectTransform& hand = parts_.hand.rectTransform();
    hand.setLocalPosition(
        {CanvasUtils::WorldToCanvasPosition(*hand.parentRect(), parts_.mainCamera, point), 0});
    TransformExtensions::SetLocalZRotation(hand, AngleAt(progress));
    parts_.trail.object().setPosition(point);
}

void GestureHand::ResetTrail() {
    parts_.trail.object().setPosition(PointAt(0));
    // Clearing after the move keeps the jump back to the start from leaving a streak.
    parts_.trail.Clear();
}

}  // namespace lumbrel
