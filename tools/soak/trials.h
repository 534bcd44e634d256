// The kinds of trial. The same arguments give the same run, but for the moments of the kills.
#pragma once

#include <cstdint>

#include "core/game_mode.h"
#include "soak/trial.h"

namespace lumbrel {

struct FuzzTarget;

// A player who does anything at all for that many frames, over several starts of the game. With `tellsAll`
// it prints every action among the game's whole log, and saves a picture of a failure.
Trial RandomPlay(std::uint64_t seed, int frames, bool tellsAll);

// The hint wins every shipped board of the mode, from that many random legal positions each.
Trial SolveBoards(GameMode mode, int positions);

// The levels from `first` to `last` are won by pointer events.
Trial WinLevels(GameMode mode, int first, int last);

// A process is killed that many times while it saves, and each next start finds the last save or the one
// that was being written.
Trial KillWhileSaving(int kills);

// Fuzzing without a fuzzer: the target takes that many random changes of its seeds.
Trial MutateSeeds(const FuzzTarget& target, int inputs);

}  // namespace lumbrel
