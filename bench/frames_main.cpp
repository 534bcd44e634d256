// What a frame of play costs, in the last sub-level of a late Hard level, with the figure of the solved ones
// under the board. The game's frames and floor frames take turns, so that both meet the same disturbances.

#include <ctime>

#include "allocations.h"
#include "driver/player.h"
#include "driver/probe.h"
#include "engine/os/screen.h"
#include "engine/render/quality.h"
#include "floor_frame.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "late_level.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/view/board/board_view.h"
#include "table.h"

namespace lumbrel {
namespace {

constexpr int kFrames = 60;
constexpr int kWarmUpFrames = 3;
constexpr int kFinger = 0;
constexpr int kDragFrames = 12, kFallFrames = 40;
// Seconds, by which everything that a new board sets moving has come to rest.
constexpr float kCalmTime = 3;
constexpr std::string_view kPlay = "Whole frame";

// The time that passes, and the processor time of all threads; in milliseconds.
struct Cost {
    template <class Work>
    void Measure(Work&& work) {
        const std::clock_t start = std::clock();
        wall.Time(work);
        processor.Add(1000.0 * (std::clock() - start) / CLOCKS_PER_SEC);
    }

    Samples wall, processor;
};

bool IsAtLastSubLevel() {
    return SharedData::currentLevel.subLevelIndex + 1 == SharedData::totalSubLevelsInLevel;
}

// Measures what is on the screen now, at every level of quality, against a floor frame of the same level.
void MeasureWholeFrames(Driver& driver, Table& table, std::string_view screen) {
    for (int level = Quality::kBest; level >= Quality::kLowest; --level) {
        Quality::setLevel(level);
        driver.Draw(kWarmUpFrames);
        const FloorFrame floorFrame(Screen::width(), Screen::height(), Quality::samples());

        Cost floor, whole;
        Samples undrawn;
        for (int frame = 0; frame < kFrames; ++frame) {
            floor.Measure([&] { floorFrame.Draw(); });
            whole.Measure([&] { driver.Draw(); });
            undrawn.Time([&] { driver.Step(); });
        }
        table.Row(fmt::format("{} / floor frame, quality {}", screen, level),
                  whole.wall.median() / floor.wall.median(), 4,
                  fmt::format("{:.2f} / {:.2f} ms; processor time {:.1f} / {:.1f} ms", whole.wall.median(),
                              floor.wall.median(), whole.processor.median(), floor.processor.median()));
        if (level > Quality::kLowest || screen != kPlay) continue;
        table.Row("Frame without drawing / lowest floor frame", undrawn.median() / floor.wall.median(), 0.1,
                  fmt::format("{:.3f} / {:.2f} ms", undrawn.median(), floor.wall.median()));
    }
    Quality::setLevel(Quality::kBest);
}

// The screens that open over play, each measured as it stands once open; play is as it was afterwards.
void MeasureScreensOverPlay(Driver& driver, Table& table) {
    Player player(driver);
    const auto tapThrough = [&](std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) player.Tap(button);
    };

    tapThrough({"GameMenuButton"});
    MeasureWholeFrames(driver, table, "Game menu");
    tapThrough({"[Button_Options]"});
    MeasureWholeFrames(driver, table, "Options over play");
    tapThrough({"[Button_Back]", "[Button_Back]"});

    tapThrough({"SkinsButton"});
    MeasureWholeFrames(driver, table, "Skins shop");
    tapThrough({"ShopContinue"});
    player.Wait(kCalmTime);
}

// All but the last, which would end the level. Gives the allocations of the frames that it took.
long LayTowers(Driver& driver) {
    const Board& board = *BoardView::instance->board();
    const int towers = std::ssize(board.towers) - 1;
    long allocations = 0;
    for (int tower = 0; tower < towers; ++tower) {
        const Stroke stroke = Player(driver).PlanToLay(tower, board.towers[tower]->inititalRestDirection);
        allocations += AllocationsOf([&] {
            driver.Down(kFinger, stroke.from);
            for (int frame = 1; frame <= kDragFrames; ++frame) {
                driver.Draw();
                driver.Move(kFinger, Lerp(stroke.from, stroke.to, static_cast<float>(frame) / kDragFrames));
            }
            driver.Up(kFinger, stroke.to);
            driver.Draw(kFallFrames);
        });
    }
    if (board.GetNumRestTowers() != towers) throw DriverError("Some towers were not laid");
    return allocations;
}

// Play is steady once it has been seen before: a sprite or a digit is allocated for when it first shows, and
// buffers grow to their largest. So the board is played twice, for the same crystals.
void CountAllocations(Driver& driver, Table& table) {
    constexpr int kIdleFrames = 600;
    const auto calmDown = [&] {
        Player(driver).Wait(kCalmTime);
        driver.Draw(kWarmUpFrames);
    };

    driver.Resize(Screen::size() / 4);  // only to save time
    calmDown();
    table.Row("Allocations, idle", AllocationsOf([&] { driver.Draw(kIdleFrames); }), 0,
              fmt::format("{} drawn frames", kIdleFrames));

    const int crystals = SharedData::crystalsIncome;
    const SubLevelSO sameBoard{.data = BoardSerialization::Serialize(*BoardView::instance->board())};
    const long firstTime = LayTowers(driver);
    calmDown();

    SharedData::crystalsIncome = crystals;
    GameplayStateFlow::instance->TestSubLevel(sameBoard);
    calmDown();
    const long steady = LayTowers(driver);
    table.Row("Allocations, dragging and falling", steady, 0,
              fmt::format("{} towers laid, {} crystals won; {} allocations the first time",
                          SharedData::numRestTowers, SharedData::crystalsIncome - crystals, firstTime));
}

// Rows of eight towers, each with room to lie.
Board Plantation(int towers) {
    constexpr int kColumns = 8, kHeight = 2;
    Board board;
    board.grid.SetSize(kColumns, towers / kColumns * (kHeight + 1));
    for (int i = 0; i < towers; ++i) {
        const Vec2i stand(i % kColumns, i / kColumns * (kHeight + 1));
        for (int y = 0; y <= kHeight; ++y) board.grid[stand + Vec2i(0, y)] = Grid::CellType::NormalTile;
        board.AddTower({stand, kHeight, Direction::Up, TowerColorId::Red0});
    }
    return board;
}

void MeasureGrowth(Driver& driver, Table& table) {
    constexpr int kFew = 16, kMany = 64, kTurns = 5;

    Samples few, many;
    for (int turn = 0; turn < 2 * kTurns; ++turn) {
        const int towers = turn % 2 ? kMany : kFew;
        GameplayStateFlow::instance->TestSubLevel(
            {.data = BoardSerialization::Serialize(Plantation(towers))});
        Player(driver).Wait(kCalmTime);
        if (std::ssize(Probe::Towers()) != towers) throw DriverError("The board was not taken");
        for (int frame = 0; frame < kFrames; ++frame) (turn % 2 ? many : few).Time([&] { driver.Step(); });
    }
    table.Row(fmt::format("Frame without drawing, {} towers / {} towers", kMany, kFew),
              many.median() / few.median(), kMany / kFew,
              fmt::format("{:.4f} / {:.4f} ms", many.median(), few.median()));
}

}  // namespace
}  // namespace lumbrel

int main() {
    using namespace lumbrel;

    const ScratchData data;
    Driver driver({.savedGame = SavedGame{.position = kLateLevel}});
    Player player(driver);
    for (player.Tap(kLateLevelBanner); !IsAtLastSubLevel(); player.Settle()) player.Solve();
    player.Wait(kCalmTime);

    Table table;
    MeasureWholeFrames(driver, table, kPlay);
    MeasureScreensOverPlay(driver, table);
    CountAllocations(driver, table);
    MeasureGrowth(driver, table);
    return table.exitCode();
}
