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

// The exact figure where the positions of the board are few enough to count, else an estimate over
// `kGamesOfAReckoning` games from a fixed source, so that it too comes out the same every time.
inline constexpr int kGamesOfAReckoning = 1000;
double ReckonLuck(const Board& board);

// How far apart two lucks are: close to the logarithm of their ratio, but the same to the last bit
// everywhere. A factor of about 2.5 is 1.
float LuckDistance(double a, double b);

}  // namespace lumbrel::Forge
