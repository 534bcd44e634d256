// Tries to break the game. The options choose the trials and their length; scripts/soak has the long runs.

#include <climits>

#include "core/global_config.h"
#include "engine/os/command_line.h"
#include "fuzz/fuzz_targets.h"
#include "soak/trials.h"

namespace lumbrel {
namespace {

constexpr int kLevelsPerTrial = 20;

// A count of 0 leaves its trials out.
struct Plan {
    int seeds = 0;
    int firstSeed = 1;
    // Into asks for numbers from 1 up, so 0 means that no replay is wanted.
    int replayedSeed = 0;
    int frames = 12'000;
    int positions = 0;
    int levels = 0;
    int kills = 0;
    int inputs = 0;
    int jobs = 1;

    // Only lists the trials; none is run here. It reads the options, so the command line must have
    // been parsed before.
    std::vector<Trial> Trials() const {
        std::vector<Trial> trials;
        for (int i = 0; i < seeds; ++i) trials.push_back(RandomPlay(firstSeed + i, frames, false));
        if (replayedSeed) trials.push_back(RandomPlay(replayedSeed, frames, true));
        for (const GameMode mode : GlobalConfig::AvailableModes) {
            if (positions) trials.push_back(SolveBoards(mode, positions));
        }
        for (const GameMode mode : GlobalConfig::MainMenuModes) {
            // The levels are cut into pieces that can run side by side. With 50 levels the pieces
            // are 1 to 20, 21 to 40 and 41 to 50, and with 0 there are none.
            for (int done = 0; done < levels; done += kLevelsPerTrial)
                trials.push_back(WinLevels(mode, done + 1, std::min(done + kLevelsPerTrial, levels)));
        }
        if (kills) trials.push_back(KillWhileSaving(kills));
        // MutateSeeds keeps a reference to its target, so the targets must outlive the trials.
        for (const FuzzTarget& target : FuzzTargets()) {
            if (inputs) trials.push_back(MutateSeeds(target, inputs));
        }
        return trials;
    }
};

// The setter writes through the reference, so the Plan must live as long as the setter is in use.
// The upper bound leaves room for sums such as firstSeed + i and done + kLevelsPerTrial, which
// stay within an int.
auto Into(int& number) {
    return
        [&number](std::string_view value) { number = static_cast<int>(ParseInteger(value, 1, INT_MAX / 2)); };
}

}  // namespace
}  // namespace lumbrel

int main(int argc, char** argv) {
    using namespace lumbrel;

    Plan plan;
    const CommandLine commandLine{
        "lumbrel-soak",
        "Tries to break the game, and prints a line for each trial.",
        {{"--play", "SEEDS", "random play from that many seeds", Into(plan.seeds)},
         {"--first-seed", "SEED", "of those (1)", Into(plan.firstSeed)},
         {"--replay", "SEED", "one seed with its whole log; a failure is drawn into seed-SEED.png",
          Into(plan.replayedSeed)},
         {"--frames", "N", "of each seed, at least (12000)", Into(plan.frames)},
         {"--boards", "N", "the hint wins every board from N random positions", Into(plan.positions)},
         {"--levels", "N", "the first N levels of each mode are won by pointer events", Into(plan.levels)},
         {"--kills", "N", "kills while saving", Into(plan.kills)},
         {"--mutate", "N", "changed seeds for each fuzz target", Into(plan.inputs)},
         {"--jobs", "N", "trials side by side (1)", Into(plan.jobs)}}};

    return commandLine.Run(argc, argv, [&] {
        // Called inside the callback, because the setters must have filled the plan by then.
        const std::vector<Trial> trials = plan.Trials();
        Expect(!trials.empty(), "nothing to do; try --help");
        const int failures = RunTrials(trials, plan.jobs);
        Expect(failures == 0, "{} of {} trials failed", failures, trials.size());
        fmt::print("All {} trials passed\n", trials.size());
    });
}
