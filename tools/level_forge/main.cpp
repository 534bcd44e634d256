// The level forge: makes assets/levels from content/. scripts/forge-levels runs it.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "level_forge/forge.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: lumbrel-level-forge CONTENT OUTPUT [THREADS]

Makes the levels of every mode from the sources in the folder CONTENT, writes them into the
folder OUTPUT, and prints how hard they came out. The same sources give the same bytes.
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace lumbrel::Forge;

    // atoi gives 0 for text that is no number, which the check below turns away.
    // hardware_concurrency may give 0 when the count is unknown, hence the floor of 1.
    const int threads =
        argc == 4 ? std::atoi(argv[3]) : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (argc < 3 || argc > 4 || threads < 1) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    try {
        // Nothing is written or described until the whole collection is made; an exception on the
        // way skips the rest and ends in exit code 1, while wrong usage gives 2.
        const Collection collection = ForgeCollection(argv[1], {.threads = threads});
        WriteCollection(collection, argv[2]);
        fmt::print("{}", Describe(collection));
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
