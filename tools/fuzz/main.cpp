// libFuzzer's entry points, for the target that --target=NAME picks. It keeps its data in --folder=DIR,
// and puts the target's seeds into DIR/corpus. With no target it lists them.

#include <fmt/core.h>

#include <algorithm>

#include "engine/os/storage/files.h"
#include "fuzz/fuzz_targets.h"

namespace {

const lumbrel::FuzzTarget* target = nullptr;

// libFuzzer leaves alone what begins with two dashes.
std::string_view OptionValue(std::span<char* const> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return argument.substr(prefix.size());
    }
    return {};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace lumbrel;
    const std::span<char* const> arguments(*argv, *argc);
    const std::filesystem::path folder = OptionValue(arguments, "--folder=");
    const auto found =
        std::ranges::find(FuzzTargets(), OptionValue(arguments, "--target="), &FuzzTarget::name);
    if (found == FuzzTargets().end() || folder.empty()) {
        for (const FuzzTarget& each : FuzzTargets()) fmt::print("{}\n", each.name);
        std::exit(arguments.size() > 1);
    }
    target = &*found;

    std::filesystem::create_directories(folder / "data");
    Files::setDataFolder(folder / "data");
    int number = 0;
    for (const std::string& seed : target->seeds()) {
        Files::Write(folder / "corpus" / fmt::format("seed-{}", ++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target->run({data, size});
    return 0;
}
