/*
 * Deserializes the shipped boards of a mode one at a time, moves their towers at random, and lets
 * the solver's hint finish from there. Every position starts from a fresh clone, so the moves of
 * one never reach the next. Random moves and hint steps go through the same board calls, so a hint
 * is held to the rules a player has. The first hint that fails throws through Expect and ends the
 * trial.
 */
#include "engine/math/random.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/logic/board_serialization.h"
#include "puzzle/logic/solver.h"
#include "soak/trials.h"

namespace lumbrel {
namespace {

constexpr int kMostTriesPerTower = 8;

bool TryRaise(Board& board, Tower& tower) {
    if (!board.CheckIsEmptyTile(tower.standPosition)) return false;
    tower.state = TowerState::Stand;
    return true;
}

// In any mode a player may move towers both ways, and lay them wherever they fit.
void PlayAtRandom(Board& board, Random& random) {
    const int towers = static_cast<int>(board.towers.size());
    // Counts tries, not moves: a refused one is used up too. With 5 towers the bound is 40, and a
    // draw of 0 leaves the start position itself to be solved.
    for (int tries = random.Between(0, kMostTriesPerTower * towers); tries > 0; --tries) {
        Tower& tower = *board.towers[random.Index(towers)];
        if (tower.state == TowerState::Stand) {
            board.TryPutTower(tower, Direction::All[random.Index(Direction::All.size())]);
        } else if (random.Chance(0.5f)) {
            TryRaise(board, tower);
        }
    }
}

bool IsWonByHint(Board& board, bool isRaise) {
    const auto solution = isRaise ? Solver::GetRaiseUpSolution(board) : Solver::GetSolution(board);
    if (!solution) return false;
    // The steps point at towers of this very board, so they are played on it and not on a copy.
    for (const auto& [tower, direction, state] : solution->steps) {
        // A step to the state the tower already has would change nothing, so it counts as a wrong
        // hint.
        if (tower->state == state) return false;
        if (!(state == TowerState::Rest ? board.TryPutTower(*tower, direction) : TryRaise(board, *tower)))
            return false;
    }
    return isRaise ? board.IsAllTowersStand() : board.IsAllTowersRest();
}

std::string Run(GameMode mode, int positions) {
    LevelsCollectionSO::LoadShipped();
    const LevelsCollectionSO& levels = *LevelsCollectionSO::instance;
    const bool isRaise = GameModeExt::IsRaise(mode);
    // One generator serves all boards, so a different number of positions changes the moves on
    // every board after the first.
    Random random(1);
    int boards = 0;
    for (int level = 1; level <= levels.GetTotalLevels(mode); ++level) {
        // Renewed once a level, so all positions of all its sub-levels must fit into one
        // allowance.
        ShowSignOfLife();
        for (int subLevel = 0; subLevel < levels.GetTotalSubLevels(mode, level); ++subLevel, ++boards) {
            BinaryReader record = levels.GetSubLevelBytes({mode, level, subLevel});
            Board start;
            BoardSerialization::Deserialize(record, start);
            if (!isRaise) start.StandUpAll();
            for (int position = 0; position < positions; ++position) {
                Board board = start.Clone();
                PlayAtRandom(board, random);
                Expect(IsWonByHint(board, isRaise), "the hint does not win {}:{}", level, subLevel);
            }
        }
    }
    return fmt::format("{} boards won from {} positions each", boards, positions);
}

}  // namespace

Trial SolveBoards(GameMode mode, int positions) {
    return {fmt::format("Boards of {}", Name(mode)), [=] { return Run(mode, positions); }};
}

}  // namespace lumbrel
