// The game in a real window, with an onlooker who says when its first frame after loading has been shown.
// With
// --play the onlooker goes on to win a level by hints, and tells how evenly the frames came.

#include "app/desktop_program.h"
#include "app/game.h"
#include "driver/driver.h"
#include "driver/probe.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/scene/scene.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "late_level.h"
#include "table.h"

namespace lumbrel {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFinger = 0;
// Seconds for the loading screen to fade, and for a board to come to rest.
constexpr float kPause = 2;

class Onlooker final : public Component {
public:
    explicit Onlooker(bool plays) : plays_(plays) {}

private:
    void Start() override { StartRoutine(Watch()); }

    void Update() override {
        const Clock::time_point now = Clock::now(), last = std::exchange(lastFrame_, now);
        if (isPlaying_) frames_.Add(std::chrono::duration<double, std::milli>(now - last).count());
    }

    Routine Watch() {
        while (!SharedData::isGameLoaded) co_await NextFrame();
        // The game's routine is the younger, so it has had its turn in the frame before this one.
        fmt::print("ready\n");
        std::fflush(stdout);
        plays_ ? StartRoutine(Play()) : Application::Quit();
    }

    Routine Play() {
        co_await Wait(kPause);
        isPlaying_ = true;
        const ModeProgress begun = SharedData::currentLevel;
        Tap(fmt::format("Banner.{}", Name(begun.gameMode)));
        co_await Wait(kPause);
        while (SharedData::currentLevel.levelNum == begun.levelNum) {
            if (!Probe::IsBusy()) GameplayStateFlow::instance->TryApplyHint();
            co_await Wait(kPause);
        }
        co_await Wait(kPause);
        fmt::print("median frame {:.1f} ms, longest {:.1f} ms\n", frames_.median(), frames_.most());
        Application::Quit();
    }

    static void Tap(const std::string& name) {
        const std::vector<Probe::Button> buttons = Probe::Buttons();
        const auto button = std::ranges::find(buttons, name, &Probe::Button::name);
        if (button == buttons.end()) throw DriverError(name + " is out of reach");
        Input::QueuePointerDown(kFinger, FlipY(button->at));
        Input::QueuePointerUp(kFinger, FlipY(button->at));
    }

    const bool plays_;
    bool isPlaying_ = false;
    Clock::time_point lastFrame_;
    Samples frames_;
};

}  // namespace
}  // namespace lumbrel

int main(int argc, char** argv) {
    using namespace lumbrel;
    using Value = std::string_view;

    bool plays = false;
    SavedGame saved{.position = kLateLevel};
    const auto takeSkin = [&](Value name) {
        const std::optional<SkinId> skin = EnumHelper<SkinId>::Parse(name);
        if (!skin) throw std::invalid_argument("expected a skin, like Wood");
        saved.skin = *skin;
    };
    const CommandLine commandLine{
        "bench-game-window",
        "Starts the game and ends it once it has loaded.",
        {{"--play", "", "wins a level first", [&](Value) { plays = true; }},
         {"--progress", "POSITION", "of the saved game, like Hard:12",
          [&](Value position) { saved.position = SavedGame::At(position).position; }},
         {"--skin", "NAME", "of the saved game, like Wood", takeSkin}}};

    const auto start = [&] {
        saved.Write();
        Scene::AddRoot("Onlooker").Add<Onlooker>(plays);
        StartGame();
    };
    const ScratchData data;
    return RunDesktopProgram(commandLine, {.title = "Lumbrel"}, start, argc, argv);
}
