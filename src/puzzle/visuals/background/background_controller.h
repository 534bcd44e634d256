// The living background behind the board. A camera of its own draws the layers into a texture, which one
// image shows and which the board's shaders fade into.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace lumbrel {

class BackgroundFastParticles;
class BackgroundFog;
class BackgroundRadialGradients;
class Camera;
class MainBackgroundGradient;
class RawImage;
class RenderTexture;
struct VisualSetSO;

class BackgroundController final : public Component {
public:
    struct Parts {
        RawImage& finalBackgroundImage;
        Camera& backgroundCamera;
        MainBackgroundGradient& mainGradient;
        BackgroundFastParticles& fastParticles;
        BackgroundRadialGradients& radialGradients;
        BackgroundFog& fog;
    };

    explicit BackgroundController(const Parts& parts) : parts_(parts) {}

    void Init();

    // `immidiate` skips only the gradient's cross-fade; glows and particles always fade in.
    void ApplyVisualSet(const VisualSetSO& set, bool immidiate);

    void Show();
    void Hide();

private:
    void Update() override;
    void MakeTexture();

    const Parts parts_;
    std::shared_ptr<RenderTexture> renderTexture_;
};

}  // namespace lumbrel
