// Drawing lots. The standard library's shuffle differs from one library to the next, so it is not used.
#pragma once

#include <iterator>
#include <utility>

#include "core/game_mode.h"
#include "engine/math/random.h"

namespace lumbrel::Forge {

// A source of its own for each attempt at each level, so that none depends on when another is made.
inline Random RandomFor(GameMode mode, int level, int attempt) {
    return Random(Random((static_cast<std::uint64_t>(mode) << 16 | level) << 16 | attempt).Next());
}

const auto& Pick(const auto& items, Random& random) {
    return items[random.Index(static_cast<int>(std::size(items)))];
}

void Shuffle(auto& items, Random& random) {
    for (int i = 1; i < std::ssize(items); ++i) std::swap(items[i], items[random.Index(i + 1)]);
}

}  // namespace lumbrel::Forge
