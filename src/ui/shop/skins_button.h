// The HUD's way into the shop. It calls for attention until the shop has been opened once, and flashes and
// shows the player's crystals whenever one reaches it.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class CanvasGroup;
class FlickeringElement;
class Image;
class Text;

class SkinsButton final : public Component {
public:
    struct Parts {
        Image& mainImage;
        Image& filledImage;
        Image& rays;
        FlickeringElement& flickering;
        CanvasGroup& attentionSign;
        SceneObject& attentionSignCircle;
        Text& totalCanBuyText;         // on the sign
        CanvasGroup& textCanvasGroup;  // holds the next two
        Text& percentsText;
        SceneObject& crystalSign;
    };

    explicit SkinsButton(const Parts& parts);

    void OnCrystalParticleAdded();

private:
    void Start() override;
    void Update() override;
    void UpdateAttentionSign();
    Anim Flash() const;

    const Parts parts_;
    std::optional<int> totalCrystals_;  // as last shown
    AnimPlayer showPercentsPlayer_;
    AnimPlayer attensionSignVisiblePlayer_;
    AnimPlayer newCrystalAddedPlayer_;
};

}  // namespace lumbrel
