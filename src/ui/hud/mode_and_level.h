// The title of the top panel: the mode's name, and the level's number out of the mode's total.
#pragma once

#include <string_view>

#include "core/game_mode.h"
#include "engine/scene/component.h"
#include "lib/anim/anim.h"

namespace lumbrel {

class Text;
class UIColorElement;

class ModeAndLevel final : public Component {
public:
    struct Parts {
        Text& mode;
        Text& level;
        UIColorElement& levelColor;
    };

    explicit ModeAndLevel(const Parts& parts) : parts_(parts) {}

    // The key of the mode's name; empty for a mode that is never played.
    static std::string_view GetModeStringId(GameMode gameMode);

    // For the current level. Tutorials have no title.
    void UpdateTexts();
    void UpdateTexts(GameMode gameMode, int levelNumber);
    // Updates the texts, with a pulse of the number.
    Anim UpdateTextsAnim();

private:
    void Awake() override;

    const Parts parts_;
};

}  // namespace lumbrel
