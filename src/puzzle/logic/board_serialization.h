// The board record, in which one sub-level is stored. Every field is one byte:
//
//     version (2), visual set, width, height
//     the cells, a bit each, row after row from the lowest bit on; 1 is a tile
//     tower count, then for each: stand x, stand y, height, colour, direction (up, right, down, left)
//     crystal count, then for each: x, y; version 1 ends before these
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/logic/binary_reader.h"
#include "puzzle/logic/board.h"

namespace lumbrel::inline GameLogic {

struct BoardSerialization {
    // Throws RecordError for a board that does not fit a record.
    static std::vector<std::uint8_t> Serialize(const Board& board);

    // Refills the board, with its towers lying. A record that is cut short or out of range throws
    // RecordError and leaves the board untouched. No bytes at all are logged and change nothing; a record of
    // an unknown version is logged and leaves the board without towers, so that nobody plays it.
    static void Deserialize(std::span<const std::uint8_t> bytes, Board& board);
    static void Deserialize(BinaryReader& reader, Board& board);

    // For files of unknown origin: throws RecordError unless the bytes are exactly one sound record.
    static Board Parse(std::span<const std::uint8_t> bytes);
};

}  // namespace lumbrel::inline GameLogic
