/*
 * Shows two fixed glows and two that wander among the set's animated entries. ApplyVisualSet fades
 * the whole group out, and at the bottom of that fade ApplyVisualSetImmidiate picks entries and
 * places the glows; onFadeoutAnimation_ holds Update back until then. Wander cross-fades from glow
 * A to glow B, and once B is in full view its entry passes to A and B gets another.
 */
#include "puzzle/visuals/background/background_radial_gradients.h"

#include "core/shared_consts.h"
#include "engine/math/random.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "engine/ui/canvas.h"
#include "lib/anim/anims.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/visuals/background/radial_gradient.h"

namespace lumbrel {
namespace {

constexpr float kFadeOutTime = SharedConsts::VisualSetChangingTime * 0.5f;
constexpr float kFadeInTime = SharedConsts::VisualSetChangingTime * 3;
constexpr float kShortestWanderStep = 0.1f;  // seconds
constexpr float kScaleRate = 10;             // a second
constexpr int kMostDraws = 100;

void Place(RadialGradient& glow, const VisualSetData::RadialGradientData& data) {
    RectTransform& rect = glow.rectTransform();
    rect.setActive(data.color.a > 0);
    if (!rect.active()) return;

    const Vec2 room = rect.parentRect()->size();
    const Vec2 unitSize =
        BackgroundRadialGradients::defaultRadialGradientSize / SharedConsts::ReferenceResolution;
    // Behind a large board, which is drawn small, the glows spread.
    const float spread = (1 - BoardScale::instance->scale()) * 2 + 1;

    glow.setColor(data.color);
    rect.setAnchoredPosition(room * data.position);
    rect.setSize(unitSize * room * data.size);
    rect.setLocalScale(Vec3(Lerp(rect.localScale().x, spread, FrameClock::deltaTime() * kScaleRate)));
    rect.setLocalRotation(AngleAxis(data.angle, kForward));
    glow.Cull();
}

}  // namespace

void BackgroundRadialGradients::Init() {
    const auto takeNewSet = [this] {
        ApplyVisualSetImmidiate();
        onFadeoutAnimation_ = false;
    };
    changeVisualSetPlayer_.Add(Anims::Alpha(parts_.canvasGroup, 0).SetDuration(kFadeOutTime)
                               + Anims::Call(takeNewSet)
                               + Anims::Alpha(parts_.canvasGroup, 1).SetDuration(kFadeInTime));
}

void BackgroundRadialGradients::ApplyVisualSet(const VisualSetSO& set) {
    visualSet_ = &set;
    changeVisualSetPlayer_.Play();
    onFadeoutAnimation_ = true;
}

void BackgroundRadialGradients::Update() {
    EngineAnimPlayer::Update(changeVisualSetPlayer_);
    // During the fade-out visualSet_ is already the new set, while the indices still belong to the
    // old one and might lie past the new set's entries.
    if (!visualSet_ || onFadeoutAnimation_) return;

    // The indices were chosen for the former count and could be out of range for this one.
    if (animGradientsCount() != prevAnimGradientsCount_) return ApplyVisualSetImmidiate();

    // Places and sizes are shares of the screen, so they are worked out again when it changes shape.
    if (std::exchange(isResized_, false)) {
        PlaceStaticGradients();
        PlaceAnimGradients();
    }
    if (currentGradientAIndex_ != kNone && currentGradientBIndex_ != kNone) Wander();
}

void BackgroundRadialGradients::ApplyVisualSetImmidiate() {
    const int count = animGradientsCount();
    if (count >= 2) {
        // A is stored before B is drawn, so the two differ. With three entries and 0 and 1 in use,
        // A must become 2, and B, which avoids 2 and the old 1, becomes 0. With two entries the
        // calls simply return 0 and 1.
        currentGradientAIndex_ = GetNextRandomGradient(0);
        currentGradientBIndex_ = GetNextRandomGradient(1);
    } else {
        // A single entry stays on glow A without wandering, since Update calls Wander only when
        // both indices are set.
        currentGradientAIndex_ = count == 1 ? 0 : kNone;
        currentGradientBIndex_ = kNone;
    }
    prevAnimGradientsCount_ = count;
    PlaceStaticGradients();
    PlaceAnimGradients();
}

void BackgroundRadialGradients::PlaceStaticGradients() {
    Place(parts_.staticGradientA, visualSet_->data.radialGradientStatic);
    Place(parts_.staticGradientB, visualSet_->data.radialGradientStaticB);
}

// A glow without an entry is hidden, or it would keep the colour of an earlier set.
void BackgroundRadialGradients::PlaceAnimGradients() {
    const auto entry = [this](int index) {
        return index == kNone ? VisualSetData::RadialGradientData{}
                              : visualSet_->data.radialGradientAnimation[index];
    };
    Place(parts_.animGradientA, entry(currentGradientAIndex_));
    Place(parts_.animGradientB, entry(currentGradientBIndex_));
}

void BackgroundRadialGradients::Wander() {
    const VisualSetData& data = visualSet_->data;
    // The floor on the time keeps an entry of 0 seconds from dividing by zero.
    fadeValue_ += FrameClock::deltaTime() / std::max(data.radialGradientsAnimationTime, kShortestWanderStep);
    if (fadeValue_ >= 1) {
        // Keeps the overshoot, so 1.02 goes on from 0.02 and the pace stays even.
        fadeValue_ -= 1;
        // Drawn before the indices move, so that it avoids both entries in use. With just two
        // entries it returns A's, and they trade places: 0 and 1 become 1 and 0.
        const int next = GetNextRandomGradient(currentGradientAIndex_);
        currentGradientAIndex_ = std::exchange(currentGradientBIndex_, next);
        // The entry that passes from B to A is in full view, and must not jump in size.
        const Vec3 shownScale = parts_.animGradientB.object().localScale();
        PlaceAnimGradients();
        parts_.animGradientA.object().setLocalScale(shownScale);
        // Place culled the glow at a scale that has just been replaced, so it is done again.
        parts_.animGradientA.Cull();
    }

    const auto fade = [&](RadialGradient& glow, int index, float share) {
        glow.setColor(glow.color().WithAlpha(share * data.radialGradientAnimation[index].color.a));
    };
    // The shares add up to 1, and B ends a step near the full share with which A starts the next,
    // so the handover doesn't flicker. At a fadeValue_ of 0.25, an entry with alpha 0.8 shows at
    // 0.6 on A.
    fade(parts_.animGradientA, currentGradientAIndex_, 1 - fadeValue_);
    fade(parts_.animGradientB, currentGradientBIndex_, fadeValue_);
}

int BackgroundRadialGradients::GetNextRandomGradient(int current) const {
    const int count = animGradientsCount();
    if (count <= 2) return current;

    int drawn = 0;
    // With three or more entries at least one is free, so running out of draws is next to
    // impossible; the last draw, returned in that case, is still a valid index.
    for (int draws = 0; draws < kMostDraws; ++draws) {
        drawn = Random::shared().Index(count);
        if (drawn != currentGradientAIndex_ && drawn != currentGradientBIndex_) return drawn;
    }
    Log::Error("GetNextRandomGradient infinity loop");
    return drawn;
}

}  // namespace lumbrel
