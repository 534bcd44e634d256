// Watches a running game for what must never happen, and fails the trial when it does.
#pragma once

#include <array>

#include "core/game_progress.h"
#include "driver/driver.h"

namespace lumbrel {

class Referee {
public:
    // What only ever grows. It outlasts a run of the game, as the saved game does.
    struct Record {
        GameProgress progress;
        std::array<int, 3> counters{};
    };

    // From here on it looks at every frame.
    Referee(Driver& driver, Record& record);

    // With no finger down and nothing under way, the screen must be whole and lead somewhere.
    static void CheckSettledScreen();

    // A page of the game service or an advert covers the game.
    static bool IsOverlayShown();

private:
    void CheckFrame();
    void CheckProgress();

    Driver& driver_;
    Record& record_;
    const Connection connection_;
};

}  // namespace lumbrel
