// The fixture of tests that play the whole game:
//
//     TEST_F(GameTest, UndoStandsTheLastTowerUp) {
//         Play({.position = {GameMode::Hard, 12, 0}});
//         player().Lay(0, tower(0).inititalRestDirection);
//         player().Tap("UndoButton");
//         EXPECT_EQ(tower(0).state, TowerState::Stand);
//     }
//
// A test fails if the game logs an error that it does not take with `driver().TakeErrors()`.
#pragma once

#include <gmock/gmock.h>

#include "core/shared_data.h"
#include "driver/player.h"
#include "driver/probe.h"
#include "engine/os/storage/json.h"
#include "puzzle/logic/tower.h"

namespace lumbrel {

class GameplayStateFlow;
class UIController;

class GameTest : public testing::Test {
protected:
    ~GameTest() override;

    // Change them before starting.
    Driver::Options options;
    float frameRate = Driver::kFrameRate;

    // ---- A test starts the game once. Each of these returns when it has loaded and settled.

    // With what the data folder holds: at first nothing, which is a first launch.
    void Start();
    // In the main menu.
    void Start(const SavedGame& saved);
    // On the board of the saved position.
    void Play(const SavedGame& saved = {});

    // Runs `run`, which starts the game too, in a process of its own that is then closed. Only the data
    // folder remains of it. Call it before anything else.
    void InAnEarlierRun(const std::function<void()>& run);

    Driver& driver() { return driver_.value(); }
    Player player() { return Player(driver(), frameRate); }

    void TapThrough(std::initializer_list<std::string_view> buttons);
    // Where the button is, as soon as it is within reach.
    Vec2 FindButton(std::string_view name);
    // The solution's first move. Returns when the tower has settled.
    void LayFirstTower();
    // Solves sub-levels until the next level, or a popup, has settled.
    void FinishLevel();

    // ---- What there is to see

    static GameplayStateFlow& flow();
    static UIController& ui();
    static const Tower& tower(int index);
    static std::vector<std::string> buttonNames();
    static std::vector<std::string> labelTexts();
    // The type of the popup that is shown; empty when none is.
    static std::string popupName();
    // What a kill would leave: the settings store as it is on disk, while the game still runs.
    static Json SavedPreferences();
    // The game state in it.
    static Json SavedRecord();

    // Empties the data folder, for each case of a table that plays in runs of its own: the files of an
    // earlier one, such as its cloud copy, would merge in.
    static void StartAfresh();

private:
    void Close();

    std::optional<Driver> driver_;
};

void PrintTo(const ModeProgress& position, std::ostream* out);

}  // namespace lumbrel
