// The main menu: the logo, a banner for each mode, and the buttons for options and the game service.
#pragma once

namespace lumbrel {

class BoardPosition;
class MainMenuScroll;
class RectTransform;
class WindowToGameplay;

struct MenuScene {
    RectTransform& root;
    MainMenuScroll& scroll;
    WindowToGameplay& window;
};

// It covers the whole canvas: put it over the HUD and under the popups.
MenuScene BuildMenuScene(RectTransform& canvas, BoardPosition& boardPosition);

}  // namespace lumbrel
