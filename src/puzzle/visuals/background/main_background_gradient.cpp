/*
 * Fades the new set's gradient in over the old one, and moves the camera's clear colour along with
 * it. Init must run once before the first ApplyVisualSet, as it gives the player the tween that
 * drives SetCrossFade.
 */
#include "puzzle/visuals/background/main_background_gradient.h"

#include "core/shared_consts.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "lib/anim/anims.h"
#include "puzzle/visuals/background/background_fog.h"
#include "puzzle/visuals/visual_sets_collection_so.h"

namespace lumbrel {

void MainBackgroundGradient::Init() {
    crossFadeAnim_.Add(Anims::FloatTween(0, 1, [this](float value) {
                           SetCrossFade(value);
                       }).SetDuration(SharedConsts::VisualSetChangingTime));
}

void MainBackgroundGradient::ApplyVisualSet(const VisualSetSO& set, bool immidiate) {
    prevBackgroundColor_ =
        std::exchange(currentBackgroundColor_, set.data.mainBackgroundGradient.Evaluate(0));

    const Sprite& sprite = parts_.visualSets.GetBackgroundSprite(set);
    // The images keep their places and hand the sprite down: A takes what B showed, and B the new
    // one. They hold its address, so the collection must keep the sprite alive.
    parts_.imageA.sprite = std::exchange(parts_.imageB.sprite, &sprite);
    parts_.fog.backgroundTexture = sprite.texture;
    parts_.imageB.setAlpha(0);
    parts_.imageA.object().setActive(true);

    crossFadeAnim_.Play();
    if (immidiate) crossFadeAnim_.GotoEndAndStop();
}

void MainBackgroundGradient::SetCrossFade(float value) {
    parts_.imageB.setAlpha(value);
    // By now B covers A, which need not be drawn until the next change.
    if (value >= 1) parts_.imageA.object().setActive(false);
    parts_.camera.clearColor = Lerp(prevBackgroundColor_, currentBackgroundColor_, value);
}

}  // namespace lumbrel
