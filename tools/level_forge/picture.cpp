/*
 * Reads a picture from its file and cuts it into towers. The constructor paints the drawing into
 * the middle of an otherwise unpainted ground, and Split hands that ground to the layout search
 * with a cost that adds up the blemishes. The search may end on a flawed layout, so Split checks
 * the result and gives nothing if a cell is bare or a tower hidden. IsShownBy goes the other way
 * and compares a finished board with the painted ground.
 */
#include "level_forge/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/os/storage/files.h"
#include "level_forge/drawing.h"
#include "level_forge/layout_search.h"
#include "level_forge/luck.h"
#include "puzzle/logic/cell_bounds.h"

namespace lumbrel::Forge {
namespace {

// A picture of 20 cubes gets 2400 rounds.
constexpr int kRoundsPerCube = 120;

// What each blemish costs.
constexpr float kBareCell = 12;
constexpr float kHiddenTower = 5;
constexpr float kOffCentre = 2;  // for each half cell; the picture would leave a narrow screen
constexpr float kLoneCube = 1.5f;
// Charged for every tower, so a few tall ones come cheaper than many short ones. Even a lone cube,
// at 1 + 1.5, costs far less than the 12 of a bare cell.
constexpr float kTower = 1;
constexpr float kStandOutside = 0.4f;  // its tile blurs the outline
constexpr float kGentleDecoy = 0.5f;
constexpr float kDecoy = 0.15f;
constexpr float kLuckMiss = 2;  // for each unit of distance from the wished luck
constexpr int kGamesOfAnEstimate = 24;

// The wrong directions in which a tower finds room.
int Decoys(const Layout& layout, const Piece& piece) {
    int decoys = 0;
    // Starts at 1 to leave out the tower's own direction; from direction 3, a turn of 2 wraps
    // round to 1.
    for (int turn = 1; turn < 4; ++turn)
        decoys += layout.FitsTiles({piece.stand, (piece.direction + turn) % 4, piece.height});
    return decoys;
}

// The game centres the tiles, so stand cells that jut out on one side push the picture to the other.
int HalfCellsOffCentre(const Layout& layout) {
    CellBounds picture;
    CellBounds tiles;
    for (const Piece& piece : layout.pieces()) {
        // A tower is straight, so its two ends are enough to span the box.
        for (const int cube : {1, piece.height}) picture.Include(PointOf(piece.Cell(cube)));
        for (const int cube : {0, piece.height}) tiles.Include(PointOf(piece.Cell(cube)));
    }
    // The sum of both edges is twice the centre, which keeps half cells whole. A picture from
    // column 2 to 5 with tiles from 1 to 5 gives 7 - 6 = 1.
    return std::abs(picture.min.x + picture.max.x - tiles.min.x - tiles.max.x);
}

float Cost(const Layout& layout, float decoyCost, float limit) {
    float cost = kBareCell * static_cast<float>(layout.OpenCount())
                 + kOffCentre * static_cast<float>(HalfCellsOffCentre(layout));
    for (const Piece& piece : layout.pieces()) {
        cost += kTower + decoyCost * static_cast<float>(Decoys(layout, piece));
        if (piece.height == 1) cost += kLoneCube;
        if (layout.ground(piece.stand).paint == TowerColorId::Undefined) cost += kStandOutside;
    }
    // Hidden towers are left out once the limit is passed, since the layout is rejected anyway.
    return cost > limit ? cost : cost + kHiddenTower * static_cast<float>(layout.HiddenCount());
}

// The estimate plays random games, so the same layout can cost a little more or less the next
// time. A luck 16 times off has a distance of 4 and costs 8.
float LuckMiss(const Layout& layout, double wished, Random& random) {
    return kLuckMiss * LuckDistance(EstimateLuck(layout, kGamesOfAnEstimate, random), wished);
}

template <class Enum>
Enum ParseName(std::string_view name, const std::filesystem::path& file) {
    const Enum value = EnumHelper<Enum>::ParseOrDefault(name, Enum::Undefined);
    if (value == Enum::Undefined)
        throw FileError(file, fmt::format("\"{}\" is no colour or visual set", name));
    return value;
}

}  // namespace

Picture::Picture(const std::filesystem::path& file) : name_(file.stem()) {
    const std::vector<Paragraph> paragraphs = ReadParagraphs(file);
    if (paragraphs.size() != 2) throw FileError(file, "a picture is a legend, an empty line and a drawing");

    std::map<char, TowerColorId> legend;
    for (const std::string& line : paragraphs[0]) {
        // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole line is taken as
        // the name.
        const std::string name = line.substr(line.find(' ') + 1);
        if (line.starts_with("set ")) {
            visualSet_ = ParseName<VisualSetId>(name, file);
        } else {
            legend[line[0]] = ParseName<TowerColorId>(name, file);
        }
    }
    if (visualSet_ == VisualSetId::Undefined) throw FileError(file, "no visual set is named");

    // Towers may stand beside the picture, as far as the largest board allows.
    for (int i = 0; i < kMaxSide * kMaxSide; ++i)
        ground_.ground(CellAt({i % kMaxSide, i / kMaxSide})).isTile = true;

    const Drawing drawing(paragraphs[1], kMaxSide, file);
    // Rounds down: 3 spare columns leave 1 before the drawing and 2 after it.
    const Vec2i margin = (kMaxSide - drawing.size()) / 2;
    for (const Vec2i cell : drawing.Marks()) {
        // Asked before the lookup below, because operator[] would quietly add an unknown letter
        // with a default colour.
        if (!legend.contains(drawing[cell]))
            throw FileError(file, fmt::format("'{}' is not in the legend", drawing[cell]));
        ground_.ground(CellAt(cell + margin)).paint = legend[drawing[cell]];
    }
    if (cubeCount() == 0) throw FileError(file, "the drawing is blank");
}

std::optional<Board> Picture::Split(bool gentle, Random& random, std::optional<double> luck) const {
    // Appeal grows with the square of the height, so a tower of 3 is 9 times as likely to be drawn
    // as a lone cube. Each tower and each bare cell costs something, so no layout gets down to
    // `goodEnough` and all rounds are played.
    const SearchGoal goal{
        .appeal = [](const Piece& piece) { return static_cast<float>(piece.height * piece.height); },
        .cost =
            [&](const Layout& layout, float limit) {
                const float cost = Cost(layout, gentle ? kGentleDecoy : kDecoy, limit);
                // The games are played only for layouts that are still within the limit without
                // them.
                return !luck || cost > limit ? cost : cost + LuckMiss(layout, *luck, random);
            },
        .maxPieces = cubeCount(),
        .rounds = kRoundsPerCube * cubeCount(),
        .goodEnough = 0,
    };
    const Layout layout = SearchLayout(ground_, goal, random).layout;
    if (layout.OpenCount() > 0 || layout.HiddenCount() > 0) return std::nullopt;

    Board board = layout.ToBoard(random);
    board.visualSetId = visualSet_;
    return board;
}

bool Picture::IsShownBy(const Board& board) const {
    // Both lists run row after row, so they match by one shift or not at all.
    std::vector<Vec2i> cubes = board.AllRestTowersPoints();
    // Brings the cubes into the ascending cell order in which the loop below gathers the picture's
    // cells.
    std::sort(cubes.begin(), cubes.end(), [](Vec2i a, Vec2i b) { return CellAt(a) < CellAt(b); });
    std::vector<int> cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (ground_.IsOpen(cell)) cells.push_back(cell);
    }
    // With both ends given, lists of different lengths are unequal. Places are compared relative
    // to the first cube of each, so a shifted picture passes if the colours match too.
    return std::equal(cubes.begin(), cubes.end(), cells.begin(), cells.end(), [&](Vec2i cube, int cell) {
        return cube - cubes[0] == PointOf(cell) - PointOf(cells[0])
               && board.GetTowerAtPoint(cube)->colorId == ground_.ground(cell).paint;
    });
}

}  // namespace lumbrel::Forge
