// Starts and stops the script of the current tutorial board. Outside the tutorial modes there is none.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace lumbrel {

class TutorialScript;
class TutorialTexts;
class TutorialTowerLayingAnimation;

class TutorialFlow final : public Component {
public:
    // Adds the scripts to its own object.
    TutorialFlow(TutorialTowerLayingAnimation& towerLayingAnimation, TutorialTexts& texts);

    void BeginSubLevel();
    void EndSubLevel();
    // Also takes every line off the screen at once.
    void HideImmidiate();

private:
    TutorialScript* currentScript() const;

    TutorialTexts& texts_;
    const std::array<TutorialScript*, 4> subLevels_;
    TutorialScript& raiseTutorial_;
};

}  // namespace lumbrel
