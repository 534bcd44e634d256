// Whether memory grows with play: the peak after 200 late Hard levels, against the peak before them. The
// levels that come first bring in each visual set's textures and shaders, which stay.

#include <malloc.h>
#include <sys/resource.h>

#include "driver/player.h"
#include "late_level.h"
#include "table.h"

namespace lumbrel {
namespace {

constexpr int kFirstLevels = 50, kLevels = 200;
constexpr double kMiB = 1 << 20;

// Boards differ in size, and a larger one than any before takes a little more.
constexpr double kMostGrowth = 1.02;

struct Memory {
    double peak, heapInUse;  // MiB
};

Memory AfterPlaying(Driver& driver, int levels) {
    Player player(driver);
    for (const int end = SharedData::currentLevel.levelNum + levels;
         SharedData::currentLevel.levelNum < end;) {
        driver.Draw();
        player.Solve();
        driver.Draw();
        player.Settle();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto heap = mallinfo2();
    return {usage.ru_maxrss * 1024 / kMiB, (heap.uordblks + heap.hblkhd) / kMiB};
}

}  // namespace
}  // namespace lumbrel

int main() {
    using namespace lumbrel;

    const ScratchData data;
    SavedGame saved{.position = kLateLevel};
    saved.position.levelNum -= kFirstLevels + kLevels;
    Driver driver({.savedGame = saved});
    Player(driver).Tap(kLateLevelBanner);
    const Memory before = AfterPlaying(driver, kFirstLevels);
    const Memory after = AfterPlaying(driver, kLevels);

    Table table;
    table.Row(fmt::format("Peak memory after {} levels / before", kLevels), after.peak / before.peak,
              kMostGrowth,
              fmt::format("{:.1f} / {:.1f} MiB; heap in use {:.1f} / {:.1f} MiB", after.peak, before.peak,
                          after.heapInUse, before.heapInUse));
    return table.exitCode();
}
