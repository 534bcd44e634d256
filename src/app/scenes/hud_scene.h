// What lies over the board during play: the top panel, and a button in every corner.
#pragma once

#include "app/scenes/top_panel_scene.h"

namespace lumbrel {

class CrystalAnimation;
class SkinsButton;
class UIElementsVisibleController;

struct HudScene {
    RectTransform& gameplayUI;
    TopPanelScene topPanel;
    UIElementsVisibleController& elementsVisible;
    SkinsButton& skinsButton;
    // Where collected crystals fly to.
    RectTransform& crystalTarget;
};

HudScene BuildHudScene(RectTransform& canvas);

// A step of its own, since the flight of the crystals is made from the HUD's `crystalTarget`.
void BuildCrystalsCounter(const HudScene& hud, const CrystalAnimation& crystalAnimation);

}  // namespace lumbrel
