/*
 * Plays the game at random for one seed, in runs that follow on from each other. History carries
 * the random numbers, the clock and the player's record from run to run, and a run starts from the
 * last saved game, another one or none. Within a run the monkey plays spell by spell while the
 * referee watches the frames, and between spells the screen is sometimes left to settle and
 * checked. A run in which the game has not quit ends with a level being won.
 */
#include "core/global_config.h"
#include "core/local_save.h"
#include "core/service_settings.h"
#include "core/shared_data.h"
#include "driver/probe.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "engine/os/storage/files.h"
#include "engine/sdk/local/local_sdks.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/view/board/board_rotation.h"
#include "soak/monkey.h"
#include "soak/referee.h"
#include "soak/trials.h"
#include "soak/win_levels.h"

namespace lumbrel {
namespace {

constexpr int kShortestRun = 1000, kLongestRun = 6000;  // frames
constexpr float kEasingTime = 0.6f;                     // of the fades that do not count as under way
constexpr int kSeedsPerNewPlayer = 5;
constexpr const char* kLocales[] = {"en_US", "en_US", "de_DE", "ar_EG", "ja_JP"};

// What a seed's runs of the game hand on to each other.
struct History {
    Random random{0};
    GameMode mode = GameMode::None;  // of its saved games
    bool isNewPlayer = false;
    Referee::Record record;
    DateTime now = Driver::Options().now;
    int runs = 0;
    int frames = 0;
    int boardsSolved = 0;
};

int AnyLevel(GameMode mode, Random& random) {
    // AnyStart comes here before the driver is built, so the levels have to be loaded first.
    LevelsCollectionSO::LoadShipped();
    const LevelsCollectionSO& levels = *LevelsCollectionSO::instance;
    const int last = levels.GetTotalLevels(mode);
    const int early = random.Between(1, 30);
    const int picture = levels.TryGetNextBonusLevel(mode, early).value_or(early);
    // Favours both ends of the range and the levels around a picture. If early is 12 and the next
    // bonus level 15, the list holds 1, 2, 12, 14 and 15, then any level and the last two.
    const int choices[] = {1, 2, early, picture - 1, picture, random.Between(1, last), last - 1, last};
    return choices[random.Index(std::size(choices))];
}

SavedGame AnySavedGame(GameMode mode, Random& random) {
    // The next picture level brings the prompt to rate the game.
    ServiceSettings::levelsCompleteAfterLastPopup = GlobalConfig::LevelsBetweenAppReviewPopup;
    return {.position = {mode, AnyLevel(mode, random), 0},
            .hints = random.Chance(0.4f) ? 0 : 20,
            .skin = GlobalConfig::AllSkins[random.Index(GlobalConfig::AllSkins.size())],
            .knowsTheGame = random.Chance(0.5f)};
}

// From the last run's saved game, or else from another device's or none, with the cloud copy perhaps ahead.
Driver::Options AnyStart(History& history) {
    Random& random = history.random;
    Driver::Options options{
        .seed = random.Next(), .locale = kLocales[random.Index(std::size(kLocales))], .now = history.now};
    if (history.runs == 0 || random.Chance(0.5f)) {
        std::filesystem::remove(Files::dataFolder() / "preferences.json");
        // The progress in another saved game may be lower, which the referee would take for a
        // loss.
        history.record = {};
        // In the first run only a new player has no saved game. Later runs keep the last one with
        // a chance of 50%, take another with 37.5% and have none with 12.5%.
        if (history.runs == 0 ? !history.isNewPlayer : random.Chance(0.75f))
            options.savedGame = AnySavedGame(history.mode, random);
    }

    // The driver opens no address, but only notes it.
    options.servicesFile = Files::dataFolder() / "services.json";
    Files::Write(options.servicesFile, R"({"rateUsUrl": "https://localhost/lumbrel"})");
    const auto anyOutcome = [&] { return random.Chance(0.8f) ? Outcome::Succeed : Outcome(random.Index(4)); };
    LocalSdks& services = LocalSdks::shared();
    services.gameServices.outcomes.signIn = anyOutcome();
    services.ads.outcomes.load = anyOutcome();
    GlobalConfig::GpgNoUIPromtAtStart = random.Chance(0.2f);
    return options;
}

// False if the game quits meanwhile.
bool SettleAndCheck(Driver& driver, Player& player) {
    player.Settle();
    player.Wait(kEasingTime);
    // Settles again for whatever began during the wait.
    player.Settle();
    // Once the save is cleared, the game is due to quit. The condition itself never holds.
    if (LocalSave::isCleared()) player.WaitUntil("the game quits", [] { return false; });
    if (!driver.hasQuit()) Referee::CheckSettledScreen();
    return !driver.hasQuit();
}

void ProveALevelCanBeWon(Driver& driver) {
    Log::Info("---- Winning a level");
    // The monkey may have left a window too small to play in.
    driver.Resize(Driver::Options().size);
    Player player(driver, 30);
    if (!SettleAndCheck(driver, player)) return;
    GoToBoard(player);

    const float turn = BoardRotation::instance->input.yAxisAngle;
    player.TurnBoard();
    Expect(BoardRotation::instance->input.yAxisAngle != turn, "a drag does not turn the board");

    // The monkey may have used up moves, so the level is started again before it is won.
    if (SharedData::isMovesMode()) {
        player.Tap("GameMenuButton");
        player.Tap("[Button_Restart]");
    }
    WinLevel(player);
    SettleAndCheck(driver, player);
}

// Left to itself, the monkey would seldom come to the saved position.
void EnterLastMode(Driver& driver) {
    Player(driver).Settle();
    const std::string banner = fmt::format("Banner.{}", Name(SharedData::currentLevel.gameMode));
    if (std::ranges::count(Probe::Buttons(), banner, &Probe::Button::name) > 0) Player(driver).Tap(banner);
}

void Play(Driver& driver, History& history, int frames) {
    const Referee referee(driver, history.record);
    Monkey monkey(driver, history.random);
    Connection solved;
    if (history.random.Chance(0.7f)) EnterLastMode(driver);
    // Looked at only between spells, so a run can go past its frames, and winning the level adds
    // more.
    while (FrameClock::frameCount() < frames && !driver.hasQuit()) {
        monkey.PlayASpell();
        if (driver.hasQuit() || !SharedData::isGameLoaded) continue;
        solved = GameplayStateFlow::instance->onSubLevelComplete.Connect([&] { ++history.boardsSolved; });
        Player player(driver, monkey.frameRate());
        // Otherwise the next spell starts amid whatever is still moving.
        if (history.random.Chance(0.6f)) SettleAndCheck(driver, player);
    }
    if (!driver.hasQuit()) ProveALevelCanBeWon(driver);
}

void RunGame(History& history, int frames, const std::string& failurePicture) {
    Driver driver(AnyStart(history));
    try {
        Play(driver, history, frames);
    } catch (const std::exception& failure) {
        if (!failurePicture.empty() && !driver.hasQuit()) driver.Capture().SavePng(failurePicture);
        Expect(false, "frame {}: {}", FrameClock::frameCount(), failure.what());
    }
    driver.Close();
    // Progress starts over after this, so the old record must not be held against the next run.
    if (LocalSave::isCleared()) history.record = {};
    history.now = Calendar::Now();
    history.frames += FrameClock::frameCount();
}

std::string Run(std::uint64_t seed, int frames, bool tellsAll) {
    if (tellsAll) Log::setPrintLevel(Log::Level::Info);
    // RunGame writes to this from inside RunProcess, and the writes have to reach the loop below,
    // which goes on until frames has grown enough.
    History& history = MakeShared<History>();
    history.random = Random(seed);
    history.mode = GlobalConfig::MainMenuModes[seed % GlobalConfig::MainMenuModes.size()];
    history.isNewPlayer = seed % kSeedsPerNewPlayer == 0;
    for (; history.frames < frames; ++history.runs) {
        // The last run takes what is left, even if that is less than kShortestRun: 500 frames
        // after 11500 of 12000.
        const int length =
            std::min(history.random.Between(kShortestRun, kLongestRun), frames - history.frames);
        RunProcess(fmt::format("Seed {}, run {}", seed, history.runs + 1),
                   [&] { RunGame(history, length, tellsAll ? fmt::format("seed-{}.png", seed) : ""); });
    }
    return fmt::format("{} frames in {} runs, {} boards solved", history.frames, history.runs,
                       history.boardsSolved);
}

}  // namespace

Trial RandomPlay(std::uint64_t seed, int frames, bool tellsAll) {
    // The name gives the options that repeat the trial. The frames belong to it, because they cap
    // the length of a run and so shape the play.
    return {fmt::format("Random play --replay {} --frames {}", seed, frames),
            [=] { return Run(seed, frames, tellsAll); }};
}

}  // namespace lumbrel
