// lumbrel-bake: turns the sources in content/ into the files in assets/. Run it through scripts/bake.

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "asset_baker/steps.h"

namespace {

using namespace lumbrel::baker;

struct Step {
    std::string_view name;
    void (*run)(const Folders&);
};

constexpr Step kSteps[] = {
    {"sprites", BakeSprites},       {"drawables", BakeDrawables}, {"board", BakeBoard},
    {"background", BakeBackground}, {"sounds", BakeSounds},       {"strips", BakeStrips},
    {"skin-icons", BakeSkinIcons},
};

int Usage() {
    fmt::print(stderr, "usage: lumbrel-bake CONTENT_DIR ASSETS_DIR [STEP...]\nsteps, all by default:");
    for (const Step& step : kSteps) fmt::print(stderr, " {}", step.name);
    fmt::print(stderr, "\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    const Folders folders{argv[1], argv[2]};

    std::vector<Step> chosen;
    for (int i = 3; i < argc; ++i) {
        // A name that matches no step gives the end of the table. All names are checked before any
        // step runs, so a misspelt third name bakes nothing at all.
        const Step* const step = std::ranges::find(kSteps, std::string_view(argv[i]), &Step::name);
        if (step == std::end(kSteps)) return Usage();
        chosen.push_back(*step);
    }
    // With no names given, the table runs in its own order, where strips come before the
    // skin-icons that need them. Named steps run in the order typed.
    if (chosen.empty()) chosen.assign(std::begin(kSteps), std::end(kSteps));

    try {
        for (const Step& step : chosen) {
            fmt::print("Baking {}\n", step.name);
            step.run(folders);
        }
    } catch (const std::exception& failure) {
        // The first failure ends the run: later steps do not start, and files already written
        // stay. Status 1 means a failed step, 2 a bad command line.
        fmt::print(stderr, "lumbrel-bake: {}\n", failure.what());
        return 1;
    }
}
