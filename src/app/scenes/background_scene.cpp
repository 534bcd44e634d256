#include "app/scenes/background_scene.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "puzzle/visuals/background/background_controller.h"
#include "puzzle/visuals/background/background_fast_particles.h"
#include "puzzle/visuals/background/background_fog.h"
#include "puzzle/visuals/background/background_moving.h"
#include "puzzle/visuals/background/background_radial_gradients.h"
#include "puzzle/visuals/background/main_background_gradient.h"
#include "puzzle/visuals/background/radial_gradient.h"

namespace lumbrel {
namespace {

// The field reaches this far past the screen, so that particles wrap round out of sight.
constexpr float kParticleMargin = 130;

Camera& AddCamera(SceneObject& parent, const Camera& mainCamera) {
    Camera& camera = parent.AddChild("BackgroundCamera").Add<Camera>(Camera::Role::Other);
    camera.order = mainCamera.order - 1;
    camera.cullingMask = 0;
    camera.setEnabled(false);  // until it has a texture to draw into
    return camera;
}

// Its area in units is the same on every screen, and so are the size and the density of the particles.
RectTransform& AddCanvas(SceneObject& parent, std::string name, const Camera& camera) {
    RectTransform& rect = parent.AddRect(std::move(name));
    rect.Add<Canvas>(Canvas::Settings{.camera = &camera}).setMatchWidthOrHeight(0.5f);
    return rect;
}

// The picture is one quarter of a glow, brightest at its lower left, and is mirrored into the other three.
RadialGradient& AddGlow(RectTransform& layer, std::string name) {
    RectTransform& glow = layer.AddRect(std::move(name));
    std::vector<RawImage*> parts;
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopLeft, Anchor::TopRight}) {
        RawImage& part = glow.AddRect("Part")
                             .Span(corner / 2.0f, corner / 2.0f + 0.5f)
                             .Add<RawImage>(Texture::Load("visuals/glow.png"));
        part.uvRect = {1.0f - corner, corner};
        parts.push_back(&part);
    }
    glow.setActive(false);
    return glow.Add<RadialGradient>(std::move(parts), layer);
}

}  // namespace

BackgroundController& BuildBackgroundScene(SceneObject& root, Camera& mainCamera,
                                           VisualSetsCollectionSO& visualSets, SceneObject& boardTransform) {
    SceneObject& background = root.AddChild("Background");
    Camera& camera = AddCamera(background, mainCamera);
    BackgroundFog& fog = background.Add<BackgroundFog>(boardTransform);
    RectTransform& layers = AddCanvas(background, "Layers", camera);

    RectTransform& panel = layers.AddRect("Panel").Fill();
    RectTransform& gradient = panel.AddRect("Gradient").Fill().Pivot(Anchor::Bottom);
    auto& mainGradient = gradient.Add<MainBackgroundGradient>(MainBackgroundGradient::Parts{
        .imageA = gradient.AddRect("Old").Fill().Add<Image>(),
        .imageB = gradient.AddRect("New").Fill().Add<Image>(),
        .fog = fog,
        .visualSets = visualSets,
        .camera = camera,
    });

    // Only the glows give way to the top view; the particles keep it alive.
    RectTransform& glowLayer = layers.AddRect("GlowLayer").Fill();
    RectTransform& glows = glowLayer.AddRect("Glows").Fill();
    panel.Add<BackgroundMoving>(glowLayer.Add<CanvasGroup>(), gradient);
    auto& radialGradients = glows.Add<BackgroundRadialGradients>(BackgroundRadialGradients::Parts{
        .canvasGroup = glows.Add<CanvasGroup>(),
        .staticGradientA = AddGlow(glows, "StaticA"),
        .staticGradientB = AddGlow(glows, "StaticB"),
        .animGradientA = AddGlow(glows, "WanderingA"),
        .animGradientB = AddGlow(glows, "WanderingB"),
    });

    auto& particles = layers.AddRect("Particles")
                          .Fill(Margins::All(-kParticleMargin))
                          .Pivot(Anchor::BottomLeft)
                          .Add<BackgroundFastParticles>(visualSets, glowLayer);

    RawImage& picture =
        AddCanvas(background, "Backdrop", mainCamera).AddRect("Picture").Fill().Add<RawImage>();
    picture.setEnabled(false);

    return background.Add<BackgroundController>(
        BackgroundController::Parts{picture, camera, mainGradient, particles, radialGradients, fog});
}

}  // namespace lumbrel
