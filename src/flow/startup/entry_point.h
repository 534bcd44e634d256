// Starts every other part of the game in order, first all at once and then a step a frame, opens the first
// screen, and handles going to the background and coming back. It must be the first to wake in its scene.
#pragma once

#include "core/game_mode.h"
#include "engine/scene/component.h"

namespace lumbrel {

class GameplayStateFlow;
class GameplayViewController;
class MainAnimations;
class ScreenOrientationController;
class SkinController;
class SpriteAtlases;
class Text;
class UIController;
class VisualAssets;
class WorldSpaceBounds;

class EntryPoint final : public Component {
public:
    struct Parts {
        MainAnimations& mainAnimations;
        UIController& uiController;
        SpriteAtlases& spriteAtlases;
        GameplayStateFlow& gameplayFlow;
        GameplayViewController& gameplayViewController;
        ScreenOrientationController& screenOrientationController;
        WorldSpaceBounds& worldSpaceBounds;
        Text& developmentWatermark;
        SkinController& skinController;
        VisualAssets& visualAssets;
    };

    explicit EntryPoint(const Parts& parts) : parts_(parts) {}

    // Before anything of the main scene is made, since its parts read settings as they are made and as they
    // wake: the services' file, then the remote configuration, which may overwrite any setting. Blocks for up
    // to a second. Throws FileError for a damaged services file.
    static void LoadSettings();

private:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isBackground) override;
    void OnDestroy() override;

    Routine Loading();
    void InitDebug();
    void WarmUpRaycasters();
    void OnGameLoaded();
    void StartGameplay(GameMode mode);
    void StartMainMenu(GameMode mode);

    const Parts parts_;
    bool isInBackground_ = false;
};

}  // namespace lumbrel
