// The forge's measure of difficulty. A board's luck is the chance that laying a random legal tower in a
// random legal direction at every turn, never undoing, solves it.
#pragma once

#include "level_forge/layout.h"

namespace lumbrel::Forge {

// An unbiased estimate. A few dozen games are enough, however small the luck: each is steered clear of
// moves that no solution has, and weighted by the chance of having avoided them unaided.
double EstimateLuck(const Layout& layout, int games, Random& random);

// A close estimate, always the same for the same board.
double MeasureLuck(const Board& board);

}  // namespace lumbrel::Forge
