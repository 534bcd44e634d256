/*
 * Converts boards to and from a compact record: version, visual set, width, height, a bitmap of
 * tiles, then the counted towers at five bytes each and the counted crystals at two. Serialize
 * writes the current version, while reading also takes the older one without crystals. Reading and
 * writing share CheckRanges, and the field order in ReadBoard must match the one in Serialize.
 * Deserialize refills an existing board and tolerates empty data and unknown versions; Parse is
 * strict and throws for both.
 */
#include "puzzle/logic/board_serialization.h"

#include <algorithm>

#include "engine/os/log.h"

namespace lumbrel::inline GameLogic {
namespace {

constexpr int kVersionWithoutCrystals = 1;
constexpr int kVersion = 2;
// Sizes, counts, heights and coordinates each take a single byte.
constexpr int kMaxField = 255;

bool IsKnown(int version) {
    return version == kVersionWithoutCrystals || version == kVersion;
}

std::string UnknownVersion(int version) {
    return fmt::format("Unknown data version: {}", version);
}

int DirectionCode(Vec2i direction) {
    const auto found = std::find(Direction::All.begin(), Direction::All.end(), direction);
    // A direction that is not in the list is stored as code 0, the first one.
    return found == Direction::All.end() ? 0 : static_cast<int>(found - Direction::All.begin());
}

Vec2i DirectionOf(int code) {
    return code < std::ssize(Direction::All) ? Direction::All[code] : Direction::Up;
}

std::size_t CellBytes(const Grid& grid) {
    // Adding 7 rounds up to whole bytes: a 5 by 5 grid has 25 cells and takes 32 / 8 = 4 bytes.
    return static_cast<std::size_t>(grid.width() * grid.height() + 7) / 8;
}

// What both the reader and the writer ask of a board, so that whatever is written can be read.
void CheckRanges(const Board& board) {
    for (const TowerPtr& tower : board.towers) {
        if (tower->height < 1 || tower->height > kMaxField) {
            throw RecordError(fmt::format("Tower {} has a height of {}", tower->index, tower->height));
        }
        // Going through the code and back gives the direction that a reader will see, so the tip
        // tested is the one that the record describes. The grid is a rectangle and the tower lies
        // straight, so checking its two ends covers the cells between.
        const Vec2i tip =
            tower->standPosition + DirectionOf(DirectionCode(tower->inititalRestDirection)) * tower->height;
        if (!board.grid.Contains(tower->standPosition) || !board.grid.Contains(tip)) {
            throw RecordError(fmt::format("Tower {} is off the grid", tower->index));
        }
    }
    for (const Vec2i crystal : board.crystals) {
        if (!board.grid.Contains(crystal)) {
            throw RecordError(fmt::format("The crystal at ({}, {}) is off the grid", crystal.x, crystal.y));
        }
    }
}

Vec2i ReadCell(BinaryReader& reader) {
    const int x = reader.ReadByte();
    return {x, reader.ReadByte()};
}

Grid ReadGrid(BinaryReader& reader) {
    const Vec2i size = ReadCell(reader);
    Grid grid;
    grid.SetSize(size.x, size.y);
    const auto bits = reader.ReadBytes(CellBytes(grid));
    for (int i = 0; i < size.x * size.y; ++i) {
        // Cells run row by row, lowest bit first. In a grid 5 wide, cell (3, 2) is number 13,
        // which is bit 5 of byte 1.
        if (bits[i / 8] >> (i % 8) & 1) grid[{i % size.x, i / size.x}] = Grid::CellType::NormalTile;
    }
    return grid;
}

// Everything after the version.
Board ReadBoard(BinaryReader& reader, int version) {
    Board board;
    board.visualSetId = static_cast<VisualSetId>(reader.ReadByte());
    board.grid = ReadGrid(reader);
    for (int left = reader.ReadByte(); left > 0; --left) {
        const Vec2i stand = ReadCell(reader);
        const int height = reader.ReadByte();
        const auto color = static_cast<TowerColorId>(reader.ReadByte());
        board.AddTower({stand, height, DirectionOf(reader.ReadByte()), color});
    }
    // A version 1 record ends after its towers, so reading a crystal count would run past its end.
    if (version != kVersionWithoutCrystals) {
        for (int left = reader.ReadByte(); left > 0; --left) board.crystals.push_back(ReadCell(reader));
    }
    // Checked before the board is handed back, so a caller gets either a board within range or a
    // RecordError.
    CheckRanges(board);
    return board;
}

}  // namespace

std::vector<std::uint8_t> BoardSerialization::Serialize(const Board& board) {
    const Grid& grid = board.grid;
    if (grid.width() > kMaxField || grid.height() > kMaxField) {
        const RecordError tooBig("Grid size is too big");
        Log::Exception(tooBig);
        throw tooBig;
    }
    // The counts are written as single bytes too, and 256 would wrap to 0.
    if (board.towers.size() > kMaxField) throw RecordError("There are too many towers");
    if (board.crystals.size() > kMaxField) throw RecordError("There are too many crystals");
    CheckRanges(board);

    std::vector<std::uint8_t> bytes;
    // The cast drops the high bits without complaint, which is why all limits are checked before
    // the first write. The fields are written in argument order.
    const auto write = [&bytes](auto... fields) {
        (bytes.push_back(static_cast<std::uint8_t>(fields)), ...);
    };

    write(kVersion, board.visualSetId, grid.width(), grid.height());
    const std::size_t cellsStart = bytes.size();
    // The new bytes start at zero, so only the tiles need their bits set. The numbering has to
    // stay the same as in ReadGrid.
    bytes.resize(cellsStart + CellBytes(grid));
    grid.ForEachNormalTilesIndexed([&](Vec2i cell, int) {
        const int i = cell.x + cell.y * grid.width();
        bytes[cellsStart + i / 8] |= static_cast<std::uint8_t>(1 << (i % 8));
    });

    write(board.towers.size());
    for (const TowerPtr& tower : board.towers) {
        write(tower->standPosition.x, tower->standPosition.y, tower->height, tower->colorId,
              DirectionCode(tower->inititalRestDirection));
    }
    write(board.crystals.size());
    for (const Vec2i crystal : board.crystals) write(crystal.x, crystal.y);
    return bytes;
}

void BoardSerialization::Deserialize(std::span<const std::uint8_t> bytes, Board& board) {
    // Empty data leaves the board exactly as it was.
    if (bytes.empty()) {
        Log::Info("Empty serialazed board");
        return;
    }
    BinaryReader reader(bytes);
    Deserialize(reader, board);
}

void BoardSerialization::Deserialize(BinaryReader& reader, Board& board) {
    const int version = reader.ReadByte();
    if (!IsKnown(version)) {
        Log::Error("{}", UnknownVersion(version));
        // An unknown version loses the towers and crystals but keeps the grid and the visual set.
        board.ClearTowersAndCrystals();
        return;
    }
    // The new board is complete before it is assigned, so a damaged record throws with the old one
    // intact.
    board = ReadBoard(reader, version);
}

Board BoardSerialization::Parse(std::span<const std::uint8_t> bytes) {
    BinaryReader reader(bytes);
    const int version = reader.ReadByte();
    if (!IsKnown(version)) throw RecordError(UnknownVersion(version));
    Board board = ReadBoard(reader, version);
    // A reader passed to Deserialize may hold more data after the board; here the bytes must be
    // one board and nothing else.
    if (reader.remaining() > 0) throw RecordError("The data goes on after the board");
    return board;
}

}  // namespace lumbrel::inline GameLogic
