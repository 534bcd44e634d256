// The way from the main menu into play and back, with the loading and the HUD changes that go with it.
#pragma once

#include "core/game_mode.h"
#include "engine/scene/component.h"
#include "lib/anim/anim.h"

namespace lumbrel {

class BackgroundController;
class BoardPosition;
class LevelStartAnimation;
class MainMenuScroll;
class WindowToGameplay;

class MainMenuToGameplayAnim final : public Component {
public:
    struct Parts {
        WindowToGameplay& windowToGameplay;
        SceneObject& mainMenu;
        MainMenuScroll& mainMenuScroll;
        SceneObject& gameplayUI;
        BoardPosition& boardPosition;
        BackgroundController& background;
        LevelStartAnimation& levelStartAnimation;
    };

    explicit MainMenuToGameplayAnim(const Parts& parts) : parts_(parts) {}

    // The mode to open; read when the animation starts.
    GameMode gameMode = GameMode::None;

    Anim ShowGameplayAnim();
    Anim ShowMainMenuAnim();

private:
    void PrepareGameplay();
    void LoadLevel() const;
    void FinishShowingGameplay();
    void PrepareMainMenu();

    const Parts parts_;
};

}  // namespace lumbrel
