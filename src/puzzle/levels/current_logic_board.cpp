/*
 * Refills the board from a stored record, reports the load to CrystalsInPlay, then prepares the
 * position for the mode. Outside the raise modes the towers are stood up. A sub-level of the
 * collection also has its crystals kept, cleared or replaced according to the player's progress.
 */
#include "puzzle/levels/current_logic_board.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/crystals_in_play.h"
#include "core/shared_data.h"
#include "puzzle/levels/levels_collection_so.h"
#include "puzzle/logic/board_serialization.h"

namespace lumbrel {

void CurrentLogicBoard::LoadBoard(ModeProgress levelInfo) {
    BinaryReader record = LevelsCollectionSO::instance->GetSubLevelBytes(levelInfo);
    try {
        BoardSerialization::Deserialize(record, board_);
    } catch (const RecordError& damage) {
        throw RecordError(fmt::format("The board of {}.{}.{} is damaged: {}", Name(levelInfo.gameMode),
                                      levelInfo.levelNum, levelInfo.subLevelIndex, damage.what()));
    }
    CrystalsInPlay::OnBoardLoaded(levelInfo);
    if (GameModeExt::IsRaise(levelInfo.gameMode)) {
        board_.crystals.clear();
        return;
    }

    board_.StandUpAll();
    // This compares against the shared current level, not `levelInfo`, so the position has to be
    // moved before the board is loaded. Being level with the progress is not yet a replay.
    const bool isReplay = SharedData::progress[SharedData::currentLevel.gameMode] > SharedData::currentLevel;
    if (isReplay) {
        board_.crystals.clear();
    } else if (SharedData::isBonusLevel()) {
        PlaceBonusCrystals();
    }
}

void CurrentLogicBoard::LoadBoard(std::span<const std::uint8_t> bytes) {
    BoardSerialization::Deserialize(bytes, board_);
    CrystalsInPlay::OnBoardLoaded(SharedData::currentLevel);
    if (!SharedData::isRaise()) board_.StandUpAll();
}

// One on every cell that the solved board covers, except where a tower stands.
void CurrentLogicBoard::PlaceBonusCrystals() {
    std::vector<Vec2i>& crystals = board_.crystals;
    // With towers lying over (1, 0) and (2, 0) and another standing on (2, 0), only (1, 0) keeps a
    // crystal.
    crystals = board_.AllRestTowersPoints();
    for (const Vec2i stand : board_.AllStandTowersPoints()) {
        if (const auto taken = std::ranges::find(crystals, stand); taken != crystals.end())
            crystals.erase(taken);
    }
}

}  // namespace lumbrel
