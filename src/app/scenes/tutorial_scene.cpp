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
#include "ui/widgets/label_plate.h"

namespace lumbrel {
namespace {

// Two lines are read at a time, while two more may still be fading out.
constexpr int kLines = 4;
constexpr Vec2 kLineSize{704, 62};
constexpr float kFirstLineY = -106;
constexpr float kLineSpacing = 60;  // TutorialTexts widens it to suit the font
constexpr float kPlatePadding = 30;
constexpr float kPlateAlpha = 0.85f;
constexpr Vec2 kFingertip{0.36f, 0.94f};

// Each line lies on a pill of its own, like a message in a conversation.
Text& AddLine(RectTransform& block, int index) {
    const auto addRow = [&](std::string name) -> RectTransform& {
        return block.AddRect(std::move(name))
            .Pin(Anchor::Top, {0, kFirstLineY - kLineSpacing * static_cast<float>(index)})
            .Size(kLineSize.x, kLineSize.y);
    };
    RectTransform& plate = addRow("Plate");
    RectTransform& rect = addRow("Line");
    Text& text = Kit::ThemedLabel(rect, "", {.weight = FontWeight::Medium, .forceLeftToRight = true});
    rect.Add<UILocalizedText>(text);
    rect.Add<UITextHelper>(text, FontSize::TutorialTip);

    Kit::RoundEnds(Kit::ThemedPicture(plate, "Pill", kPlateAlpha, Kit::Theme::BackgroundColorA));
    plate.Add<LabelPlate>(text, kPlatePadding);
    return text;
}

// They take the place of the levels bar, and grow with the top panel.
TutorialTexts& AddTexts(RectTransform& safeArea) {
    RectTransform& block = safeArea.AddRect("TutorialTexts").Pin(Anchor::Top).Size(0);
    block.Add<LandscapeScale>(Kit::kTopPanelLandscapeScale);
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
