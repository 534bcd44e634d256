/*
 * Feeds a fuzz target its own seeds, first as they are and then with one to four random changes,
 * each to a byte, a bit or a short piece. The random numbers start from the same seed each time,
 * so a trial's inputs can be made again.
 */
#include "engine/math/random.h"
#include "fuzz/fuzz_targets.h"
#include "soak/trials.h"

namespace lumbrel {
namespace {

constexpr int kMostChanges = 4;
constexpr int kLongestPiece = 12;

void Change(std::string& input, Random& random) {
    const int size = static_cast<int>(input.size());
    if (size == 0) return;
    const int at = random.Index(size);
    const int length = random.Between(1, kLongestPiece);
    switch (random.Index(4)) {
    case 0:
        input[at] = static_cast<char>(random.Index(256));
        break;
    case 1:
        input[at] ^= static_cast<char>(1 << random.Index(8));
        break;
    case 2:
        // erase stops at the end of the input and may leave it empty, after which further changes
        // do nothing.
        input.erase(at, length);
        break;
    default:
        input.insert(at, input.substr(random.Index(size), length));
    }
}

std::string Run(const FuzzTarget& target, int inputs) {
    const std::vector<std::string> seeds = target.seeds();
    Random random(1);
    for (int i = 0; i < inputs; ++i) {
        ShowSignOfLife();
        std::string input = seeds[i % seeds.size()];
        for (int left = i < std::ssize(seeds) ? 0 : random.Between(1, kMostChanges); left > 0; --left)
            Change(input, random);
        target.run(input);
    }
    return fmt::format("{} inputs taken", inputs);
}

}  // namespace

Trial MutateSeeds(const FuzzTarget& target, int inputs) {
    return {fmt::format("Changed seeds of {}", target.name),
            [&target, inputs] { return Run(target, inputs); }};
}

}  // namespace lumbrel
