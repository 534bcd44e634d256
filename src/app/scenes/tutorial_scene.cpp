#include "app/scenes/tutorial_scene.h"

#include "app/scenes/scene_kit.h"
#include "core/text/label_components.h"
#include "core/text/ui_localized_text.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "flow/tutorials/rotate_board_hand_animation.h"
#include "flow/tutorials/tutorial_flow.h"
#include "flow/tutorials/tutorial_texts.h"
#include "flow/tutorials/tutorial_tower_laying_animation.h"
#include "ui/layout/scalers.h"

namespace lumbrel {
namespace {

// Two lines are read at a time, while two more may still be fading out.
constexpr int kLines = 4;
constexpr float kLineSpacing = 52;
constexpr float kLandscapeTextScale = 1.4f;
constexpr Vec2 kFingertip{0.36f, 0.94f};

Text& AddLine(RectTransform& block, int index) {
    RectTransform& rect = block.AddRect("Line")
                              .Pin(Anchor::Top, {0, -kLineSpacing * static_cast<float>(index)})
                              .Size(block.width(), 64);
    Text& text = Kit::ThemedLabel(rect, "", {.weight = FontWeight::Medium, .forceLeftToRight = true});
    rect.Add<UILocalizedText>(text);
    rect.Add<UITextHelper>(text, FontSize::TutorialTip);
    return text;
}

TutorialTexts& AddTexts(RectTransform& safeArea) {
    RectTransform& block = safeArea.AddRect("TutorialTexts").Pin(Anchor::Top, {0, -156}).Size(764, 130);
    block.Add<LandscapeScale>(kLandscapeTextScale);
    std::vector<Text*> lines;
    for (int i = 0; i < kLines; ++i) lines.push_back(&AddLine(block, i));
    return block.Add<TutorialTexts>(lines);
}

GestureHand::Parts AddHand(SceneObject& world, RectTransform& layer, const Camera& camera) {
    RectTransform& hand = layer.AddRect("Hand").Size(0);
    RectTransform& picture = hand.AddRect("Picture").Size(150);
    picture.setPivot(kFingertip);
    picture.Add<LandscapeScale>(Kit::kLandscapeScale);
    Kit::Picture(picture, "Hand");

    TrailRenderer& trail = world.AddChild("HandTrail").Add<TrailRenderer>();
    trail.time = 0.45f;
    trail.colorGradient = {{{0, kWhite.WithAlpha(0.9f)}, {1, kWhite.WithAlpha(0)}}};

    // It lingers on the tower, sweeps, and slows to a stop.
    const Curve speed{{{0, 0}, {0.15f, 0}, {1, 1}}};
    return {.hand = hand.Add<CanvasGroup>(), .trail = trail, .mainCamera = camera, .handSpeedCurve = speed};
}

}  // namespace

TutorialScene BuildTutorialScene(SceneObject& root, RectTransform& canvas, const TutorialStage& stage) {
    RectTransform& layer = canvas.AddRect("Tutorial").Fill();
    TutorialTexts& texts = AddTexts(Kit::AddSafeArea(layer));

    SceneObject& world = root.AddChild("Tutorial");
    auto& layingHand = world.Add<TutorialTowerLayingAnimation>(AddHand(world, layer, stage.mainCamera),
                                                               stage.towersContainer);
    auto& turningHand =
        world.Add<RotateBoardHandAnimation>(AddHand(world, layer, stage.mainCamera), stage.boardRect);
    return {world.Add<TutorialFlow>(layingHand, texts), turningHand};
}

}  // namespace lumbrel
