// Moves the player's position through the game. All the state is SharedData's; saving it is up to the caller.
#pragma once

#include <optional>
#include <span>

#include "puzzle/levels/custom_scenario.h"

namespace lumbrel {

class LevelsProgressController {
public:
    using Scenario = std::span<const CustomScenario::Level>;  // not empty

    bool isLastSubLevel() const;
    bool isLastLevel() const;

    // To the first sub-level of the mode's furthest level.
    void SetGameMode(GameMode mode);

    // With clamping, a level past the mode's end finishes the mode and plays its last level.
    void SetLevel(GameMode mode, int levelNumber, int subLevelIndex, bool clampInLevelsRange);

    void NextLevel();
    void NextSubLevel();

    // To just before the first sub-level, where NextSubLevel then lands.
    void RestartLevel();

    // To any position at all; by default the current one.
    void NextTestSubLevel(std::optional<ModeProgress> coords = std::nullopt);

    // The entry after the current position's; the first when that is the last or not in the list.
    const CustomScenario::Level& GetNextScenarioLevel(Scenario levels) const;
    const CustomScenario::Level& SetNextScenarioLevel(Scenario levels);
    void ApplyScenarioLevel(Scenario levels);
};

}  // namespace lumbrel
