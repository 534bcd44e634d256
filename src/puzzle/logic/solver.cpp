/*
 * Searches for hint moves on clones of the board, and reports them as steps on the caller's own
 * towers, matched by index; so a tower's index has to be its place in the board's list. The
 * unsolve order comes from raising free lying towers one after another. GetSolution then raises
 * more and more towers of that order, until the standing ones can be laid in their initial
 * directions.
 */
#include "puzzle/logic/solver.h"

#include <algorithm>

#include "engine/os/log.h"

namespace lumbrel::inline GameLogic {
namespace {

using Step = Solver::Solution::Step;

Step StandStep(const TowerPtr& tower) {
    return {tower, Vec2i(0), TowerState::Stand};
}

bool Lies(const TowerPtr& tower) {
    return tower->state == TowerState::Rest;
}

bool CanRaise(const Board& board, const TowerPtr& tower) {
    return Lies(tower) && board.CheckIsEmptyTile(tower->standPosition);
}

// Raises the first lying tower in list order whose stand cell is free. The scan starts over on
// each call, as raising one tower may free the stand cell of an earlier one.
bool TryRaiseTower(Board& board, std::vector<int>& towersIndices) {
    for (const TowerPtr& tower : board.towers) {
        if (!CanRaise(board, tower)) continue;
        tower->state = TowerState::Stand;
        towersIndices.push_back(tower->index);
        return true;
    }
    return false;
}

// Plays on `trial`, and notes each move as a step of the matching one of `towers`.
bool TryPutAllTowers(Board trial, const std::vector<TowerPtr>& towers, std::vector<Step>& steps) {
    for (const TowerPtr& tower : trial.towers) {
        if (Lies(tower)) continue;
        if (!trial.TryPutTower(*tower, tower->inititalRestDirection)) return false;
        steps.push_back({towers[tower->index], tower->inititalRestDirection, TowerState::Rest});
    }
    return true;
}

}  // namespace

std::optional<Solver::Solution> Solver::GetSolution(const Board& board) {
    std::vector<int> order;
    if (!Unsolver::TryGetUnsolveOrder(board, order)) {
        Log::Error("Can't unsolve the board");
        return std::nullopt;
    }

    Solution solution;
    std::vector<Step>& steps = solution.steps;
    steps.reserve(board.towers.size() + order.size());

    Board position = board.Clone();
    for (std::size_t raised = 0;
         !TryPutAllTowers(position.Clone(), board.towers, steps) && raised < order.size(); ++raised) {
        // Drops the laying steps of the failed try and keeps the standing ones. With two towers
        // raised, a try that lays one and then fails leaves three steps, and the third goes.
        steps.resize(raised);
        position.towers[order[raised]]->state = TowerState::Stand;
        steps.push_back(StandStep(board.towers[order[raised]]));
    }
    return solution;
}

Solver::Solution Solver::GetRaiseUpSolution(const Board& board) {
    Solution solution;
    Board position = board.Clone();
    const auto last = position.towers.rbegin();
    const auto end = position.towers.rend();
    while (!position.IsAllTowersStand()) {
        // The last lying tower is free to rise, unless the player has laid another one over its stand cell.
        auto next = std::find_if(last, end, [&](const TowerPtr& tower) { return CanRaise(position, tower); });
        // Some tower still lies here, so this finds one, and each pass brings the loop nearer its
        // end.
        if (next == end) next = std::find_if(last, end, Lies);
        (*next)->state = TowerState::Stand;
        solution.steps.push_back(StandStep(board.towers[(*next)->index]));
    }
    return solution;
}

bool Unsolver::TryGetUnsolveOrder(const Board& board, std::vector<int>& towersIndices) {
    towersIndices.clear();
    Board position = board.Clone();
    while (TryRaiseTower(position, towersIndices)) {
    }
    // On false, towersIndices still holds the towers that could be raised before the search got
    // stuck.
    return position.IsAllTowersStand();
}

}  // namespace lumbrel::inline GameLogic
