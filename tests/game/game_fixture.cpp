/*
 * Runs the whole game for a test and reads back what it shows and saves. Start hands the options
 * to a driver that the fixture keeps, so they have to be set before it. Input helpers then act
 * through a Player made anew on that driver, while the read-out helpers ask the game's singletons,
 * the probe and the data folder. Close, reached from the destructor or at the end of a forked run,
 * turns logged errors that nobody took into test failures.
 */
#include "game/game_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/os/storage/base64.h"
#include "engine/os/storage/files.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "puzzle/view/towers/tower_view.h"
#include "ui/popups/popups_controller.h"
#include "ui/ui_controller.h"

namespace lumbrel {

GameTest::~GameTest() {
    Close();
}

void GameTest::Start() {
    driver_.emplace(options);
    player().Settle();
}

void GameTest::Start(const SavedGame& saved) {
    options.savedGame = saved;
    Start();
}

void GameTest::Play(const SavedGame& saved) {
    Start(saved);
    player().Tap("Banner." + std::string(Name(saved.position.gameMode)));
}

void GameTest::InAnEarlierRun(const std::function<void()>& run) {
    // What is still buffered would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not leave this block, or the child would go on through the parent's
        // test run.
        EXPECT_NO_THROW(run());
        // _exit runs no destructors, so the child closes its game here, before HasFailure is read,
        // and logged errors count too.
        Close();
        std::fflush(nullptr);
        _exit(HasFailure());
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Failures recorded in the child stay in its memory; only the exit status, 0 or 1, or a death
    // by signal, reaches the parent.
    if (status != 0) throw std::runtime_error("The earlier run failed");
}

void GameTest::TapThrough(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) player().Tap(button);
}

Vec2 GameTest::FindButton(std::string_view name) {
    Vec2 at{0};
    player().WaitUntil("the button shows", [&] {
        const std::vector<Probe::Button> buttons = Probe::Buttons();
        const auto found = std::ranges::find(buttons, name, &Probe::Button::name);
        if (found != buttons.end()) at = found->at;
        return found != buttons.end();
    });
    return at;
}

void GameTest::LayFirstTower() {
    player().Lay(0, tower(0).inititalRestDirection);
    player().Settle();
}

void GameTest::FinishLevel() {
    // A copy, to compare with the live reference below: from level 12, sub-level 1 keeps the loop
    // going and level 13 ends it.
    const ModeProgress begun = SharedData::currentLevel;
    const ModeProgress& now = SharedData::currentLevel;
    do {
        player().Solve();
        player().Settle();
    } while (now.gameMode == begun.gameMode && now.levelNum == begun.levelNum && popupName().empty());
}

GameplayStateFlow& GameTest::flow() {
    return *GameplayStateFlow::instance;
}

UIController& GameTest::ui() {
    return *UIController::instance;
}

const Tower& GameTest::tower(int index) {
    return *Probe::Towers().at(index)->logicTower();
}

std::vector<std::string> GameTest::buttonNames() {
    std::vector<std::string> names;
    for (const Probe::Button& button : Probe::Buttons()) names.push_back(button.name);
    return names;
}

std::vector<std::string> GameTest::labelTexts() {
    std::vector<std::string> texts;
    for (const Probe::Label& label : Probe::Labels()) texts.push_back(label.text);
    return texts;
}

std::string GameTest::popupName() {
    return std::string(ui().atPopup() ? Name(ui().popupsController().popupType()) : "");
}

Json GameTest::SavedPreferences() {
    return Json::Load(Files::dataFolder() / "preferences.json");
}

Json GameTest::SavedRecord() {
    const Bytes record = Base64::Decode(SavedPreferences()["Main"].text());
    // The JSON text starts after the first four decoded bytes.
    return Json::Parse(std::string(record.begin() + 4, record.end()));
}

void GameTest::StartAfresh() {
    for (const auto& file : std::filesystem::directory_iterator(Files::dataFolder()))
        std::filesystem::remove_all(file);
}

void GameTest::Close() {
    if (!driver_) return;
    driver_->Close();
    EXPECT_THAT(driver_->TakeErrors(), testing::IsEmpty()) << "The game logged errors";
}

void PrintTo(const ModeProgress& position, std::ostream* out) {
    *out << Name(position.gameMode) << ':' << position.levelNum << ':' << position.subLevelIndex;
}

}  // namespace lumbrel
