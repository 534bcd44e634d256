// What lies over the board during play: the top panel, and a button in every corner.
#pragma once

#include "app/scenes/top_panel_scene.h"

namespace lumbrel {

class CrystalAnimation;
class UIElementsVisibleController;

struct HudScene {
    RectTransform& gameplayUI;
    TopPanelScene topPanel;
    UIElementsVisibleController& elementsVisible;
};

// Collected crystals are sent to the skins button.
HudScene BuildHudScene(RectTransform& canvas, CrystalAnimation& crystalAnimation);

}  // namespace lumbrel
