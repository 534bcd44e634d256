// The forge's measure of difficulty. A board's luck is the chance that laying a random legal tower in a
// random legal direction at every turn, never undoing, solves it.
#pragma once

#include "level_forge/layout.h"

namespace lumbrel::Forge {

// An unbiased estimate in a bounded time. A few dozen games are enough, however small the luck: each is
// steered clear of moves that no solution has, and weighted by the chance of having avoided them unaided.
double EstimateLuck(const Layout& layout, int games, Random& random);

// The exact figure. It is quick for a tight board, but a search meets loose ones too.
double MeasureLuck(const Board& board);

}  // namespace lumbrel::Forge
