// A mode's entry in the main menu: it shows how far the player is, and starts the mode.
#pragma once

#include "core/game_mode.h"
#include "engine/scene/component.h"

namespace lumbrel {

class CanvasGroup;
class ModeBannerLayout;
class Text;

class MainMenuModeBanner final : public Component {
public:
    struct Parts {
        GameMode gameMode;
        int index;  // in the list, from the top
        ModeBannerLayout& layout;
        CanvasGroup& canvasGroup;
        Text& progressText;
    };

    explicit MainMenuModeBanner(const Parts& parts) : parts_(parts) {}

    // Its local y in the list, and where the transition to play has pushed it.
    float scrollYPoisition = 0;
    float gameplayYPoisition = 0;

    GameMode gameMode() const { return parts_.gameMode; }
    int index() const { return parts_.index; }
    ModeBannerLayout& layout() const { return parts_.layout; }
    CanvasGroup& canvasGroup() const { return parts_.canvasGroup; }

    void OnClick() const;

private:
    void Update() override;

    const Parts parts_;
    int levelNum_ = 0;
};

}  // namespace lumbrel
