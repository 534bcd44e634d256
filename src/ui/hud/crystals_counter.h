// The player's total of crystals. It shows when the total changes in play, and fades once no more are flying
// in.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class CanvasGroup;
class CrystalAnimation;
class Image;
class Text;

class CrystalsCounter final : public Component {
public:
    struct Parts {
        Text& crystalsText;  // at home at local y 0
        CanvasGroup& alphaContainer;
        Image& crystalIconWave;
        const CrystalAnimation& crystalAnimation;
    };

    explicit CrystalsCounter(const Parts& parts);

    void OnCrystalParticleAdded() { Show(); }

private:
    void Awake() override { RefreshText(); }
    void Update() override;

    void Show();
    void RefreshText();

    const Parts parts_;
    int numCrystals_ = -1;
    AnimPlayer showingPlayer_;
    AnimPlayer hidingPlayer_;
    AnimPlayer crystalCounterIncreasedPlayer_;
    AnimPlayer iconWavePlayer_;
};

}  // namespace lumbrel
