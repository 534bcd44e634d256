// What a frame of play costs, against the least that any frame of that size could: a clear, one blended
// full-screen picture and a resolve. Run it on a quiet machine.

#include <fmt/core.h>

#include <chrono>

#include "core/shared_data.h"
#include "driver/player.h"
#include "driver/probe.h"
#include "engine/os/files.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lumbrel {
namespace {

constexpr ModeProgress kLateLevel{GameMode::Hard, 1401, 0};
constexpr int kWarmUpFrames = 5, kTimedFrames = 61;

thread_local long allocations = 0;

// The median, in milliseconds.
double Time(const std::function<void()>& frame) {
    std::vector<double> times;
    for (int i = -kWarmUpFrames; i < kTimedFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        if (i >= 0) times.push_back(spent.count());
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// By quality level.
std::vector<double> TimeDrawing(Driver& driver) {
    std::vector<double> times;
    for (int level = Quality::kLowest; level <= Quality::kBest; ++level) {
        Quality::setLevel(level);
        times.push_back(Time([&] { driver.Draw(); }));
    }
    return times;
}

void BuildFloorScene() {
    SceneObject& root = Scene::AddRoot("Floor");
    root.Add<Camera>();
    RectTransform& canvas = root.AddRect("Canvas");
    canvas.Add<Canvas>(Canvas::Settings{});
    const Bitmap picture(Screen::size(), {200, 100, 50, 128});
    canvas.AddRect("Picture").Fill().Add<RawImage>(std::make_shared<Texture>(picture));
}

void PlayToLastSubLevel(Driver& driver) {
    Player player(driver);
    player.Settle();
    player.Tap("Banner.Hard");
    while (SharedData::currentLevel.subLevelIndex + 1 < SharedData::totalSubLevelsInLevel) {
        player.Solve();
        player.Settle();
    }
    player.Wait(10);
}

void Run() {
    Driver driver({.savedGame = SavedGame{kLateLevel}, .start = BuildFloorScene});
    const std::vector<double> floor = TimeDrawing(driver);
    Scene::Clear();

    StartGame();
    PlayToLastSubLevel(driver);
    fmt::print("Hard level {}, sub-level {}, {} towers\n", SharedData::currentLevel.levelNum,
               SharedData::currentLevel.subLevelIndex + 1, Probe::Towers().size());
    const std::vector<double> whole = TimeDrawing(driver);
    for (std::size_t level = 0; level < whole.size(); ++level) {
        fmt::print("A whole frame at quality {}: {:.2f} floor frames ({:.2f} ms against {:.2f})\n", level,
                   whole[level] / floor[level], whole[level], floor[level]);
    }
    const double undrawn = Time([&] { driver.Step(); });
    fmt::print("A frame without drawing: {:.3f} floor frames of the lowest quality ({:.3f} ms)\n",
               undrawn / floor.front(), undrawn);

    const long before = allocations;
    driver.Draw(kTimedFrames);
    fmt::print("Heap allocations in {} drawn frames: {}\n", kTimedFrames, allocations - before);
}

}  // namespace
}  // namespace lumbrel

void* operator new(std::size_t size) {
    ++lumbrel::allocations;
    if (void* const memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main() {
    using namespace lumbrel;
    std::string folder = std::filesystem::temp_directory_path() / "lumbrel-bench-XXXXXX";
    if (!mkdtemp(folder.data())) return 1;
    Files::setDataFolder(folder);
    Run();
    std::filesystem::remove_all(folder);
}
