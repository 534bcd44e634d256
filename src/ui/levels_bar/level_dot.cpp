/*
 * Switches and animates the images that make up a mark. In the animations + puts steps one after
 * another and * runs them together; * binds tighter.
 */
#include "ui/levels_bar/level_dot.h"

#include "engine/ui/image.h"
#include "lib/anim/anims.h"

namespace lumbrel {

Anim LevelMark::EmptyToFilledAnim() {
    Image& filled = parts_.filledDot;
    Image& wave = parts_.waveDot;
    const Anim spread =
        Anims::SetActive(wave, true) + Anims::LocalScale(wave, 0.5f) + Anims::Alpha(wave, 1)
        + Anims::LocalScale(wave, 2.5f).SetDuration(0.6f) * Anims::Alpha(wave, 0).SetDuration(0.5f);
    // The fill takes 0.1 s and the wave 0.6 s, side by side. SetFilled comes after both, so the
    // empty dot stays on until the wave is over.
    return Anims::SetActive(filled, true) + Anims::Alpha(filled, 0) + Anims::LocalScale(filled, 0.5f)
           + Anims::Alpha(filled, 1).SetDuration(0.1f) * Anims::LocalScale(filled, 1).SetDuration(0.1f)
                 * spread
           + Anims::Call([this] { SetFilled(); });
}

// Also hides the wave, whichever look is chosen, so none is left over from an animation.
void LevelMark::ShowLook(bool isFilled) {
    parts_.filledDot.object().setActive(isFilled);
    parts_.emptyDot.object().setActive(!isFilled);
    parts_.waveDot.object().setActive(false);
}

float LevelDot::alpha() const {
    return parts_.emptyDot.alpha();
}

void LevelDot::setAlpha(float alpha) {
    parts_.emptyDot.setAlpha(alpha);
    parts_.filledDot.setAlpha(alpha);
}

Anim LevelDot::SmallToBigAnim() {
    return Anims::Alpha(parts_.emptyDot, 1) * Anims::LocalScale(*this, 1);
}

void LevelDot::SetSize(float scale, float alpha) {
    parts_.emptyDot.object().setLocalScale(Vec3(scale));
    parts_.filledDot.object().setLocalScale(Vec3(scale));
    setAlpha(alpha);
}

}  // namespace lumbrel
