/*
 * Wins a range of levels through a Player and checks after each step that the game credits it. Run
 * starts from a saved game at the first level, then for each level reaches the board, checks the
 * screen and hands over to WinLevel. That one returns to GoToBoard before every sub-level, as
 * something may have covered the board since the last. Progress is read straight from the game's
 * static state.
 */
#include "soak/win_levels.h"

#include "core/global_config.h"
#include "core/shared_data.h"
#include "driver/probe.h"
#include "engine/os/frame_clock.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "puzzle/levels/levels_collection_so.h"
#include "soak/referee.h"
#include "soak/trials.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

constexpr int kMostStepsToBoard = 12;
constexpr float kLowFrameRate = 30;

void EnterUnfinishedMode(Player& player) {
    for (const auto& [name, at] : Probe::Buttons()) {
        for (const GameMode mode : GlobalConfig::MainMenuModes) {
            // With 50 levels, a levelNum of 51 means the mode is finished.
            const bool isFinished =
                SharedData::progress[mode].levelNum > LevelsCollectionSO::instance->GetTotalLevels(mode);
            // Returns after one tap, as the list of buttons was taken before it. If no banner
            // fits, nothing is tapped and the step limit of GoToBoard ends the search.
            if (!isFinished && name == fmt::format("Banner.{}", Name(mode))) return player.Tap(name);
        }
    }
}

std::string Run(GameMode mode, int first, int last) {
    Driver driver({.savedGame = SavedGame{.position = {mode, first, 0}}});
    Referee::Record record;
    // Keeps references to the driver and the record, so it is declared after both and destroyed
    // before them.
    const Referee referee(driver, record);
    Player player(driver, kLowFrameRate);
    player.Settle();
    player.Tap(fmt::format("Banner.{}", Name(mode)));

    for (int level = first; level <= last; ++level) {
        GoToBoard(player);
        Referee::CheckSettledScreen();
        // Winning level 3 must lead to level 4 at sub-level 0, with no level skipped or repeated.
        Expect(SharedData::currentLevel == ModeProgress{mode, level, 0}, "level {} did not come", level);
        WinLevel(player);
    }
    Expect(SharedData::progress[mode].levelNum == last + 1, "the last level was not credited");
    driver.Close();
    return fmt::format("won in {} frames", FrameClock::frameCount());
}

}  // namespace

void GoToBoard(Player& player) {
    const UIController& ui = *UIController::instance;
    // A pass that finds nothing to press still waits and counts, so a slow screen gets up to 12
    // passes before the trial fails.
    for (int steps = 0; !GameplayStateFlow::IsPlainPlay() || Referee::IsOverlayShown(); ++steps) {
        Expect(steps < kMostStepsToBoard, "no way leads to a board");
        if (Referee::IsOverlayShown() || ui.atPopup() || ui.atSkinShop()) {
            player.Back();
        } else {
            EnterUnfinishedMode(player);
        }
        player.Wait(0.5f);
        player.Settle();
    }
}

void WinLevel(Player& player) {
    bool isWon = false;
    const Connection won = GameplayStateFlow::instance->onLevelComplete.Connect([&] { isWon = true; });
    while (!isWon) {
        GoToBoard(player);
        // Copies, taken before solving, because the current level moves on once the board is won.
        // From sub-level 1, either the index reaches 2 or the level-complete event has fired.
        const auto [mode, level, subLevel] = SharedData::currentLevel;
        try {
            player.Solve();
            player.Settle();
        } catch (const DriverError& failure) {
            // Rethrown with the board's place, which the driver's own message need not tell.
            Expect(false, "at {}:{}:{}: {}", Name(mode), level, subLevel, failure.what());
        }
        Expect(isWon || SharedData::currentLevel.subLevelIndex > subLevel, "a solved board was not credited");
    }
}

Trial WinLevels(GameMode mode, int first, int last) {
    return {fmt::format("{} {} to {}", Name(mode), first, last), [=] { return Run(mode, first, last); }};
}

}  // namespace lumbrel
