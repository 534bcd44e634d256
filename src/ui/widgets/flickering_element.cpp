/*
 * Builds a looping scale animation once, in the constructor; starting only sets its player going.
 */
#include "ui/widgets/flickering_element.h"

#include "lib/anim/anims.h"

namespace lumbrel {

FlickeringElement::FlickeringElement(SceneObject& targetTransform, float scaleDelta) {
    const auto swing = [&](float delta) {
        return Anims::LocalScale(targetTransform, 1 + delta).SetDuration(0.3f).SetEase(Easing::SinusoidalOut);
    };
    // With the default 0.03 the scale swings between 1.03 and 0.97; 3 * 0.6 + 0.3 + 0.45 + 2 makes
    // a cycle of 4.55 seconds.
    player_.Add(Anims::Loop(3, swing(scaleDelta) + swing(-scaleDelta)) + swing(scaleDelta)
                + Anims::LocalScale(targetTransform, 1).SetDuration(0.45f).SetEase(Easing::ExponentialOut)
                + Anims::Pause(2));
    player_.isLoop = true;
}

void FlickeringElement::StartFlickering() {
    if (!isPlaying()) player_.Play();
}

}  // namespace lumbrel
