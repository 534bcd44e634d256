// The level editor, worked with the mouse as an author would.
#include "app/scenes/editor_scene.h"
#include "engine/input/input.h"
#include "engine/os/application.h"
#include "engine/os/storage/files.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "game/game_fixture.h"
#include "puzzle/editor/editor_controls.h"
#include "puzzle/editor/level_editor_controller.h"
#include "puzzle/editor/tile_map.h"
#include "puzzle/logic/board_serialization.h"
#include "support/temp_folder.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum PointerButton;

// The part is sought from the found object upwards, so the name may be that of a child of the
// object that bears it. Both must exist at the call, as neither result is tested before it is
// used.
template <class T>
T& Part(std::string_view objectName) {
    return *Scene::Find(objectName)->GetInParents<T>();
}

// Works the editor through queued pointer and key input and runs the frames that take it in. The
// static readers look their object up anew at each call, so they show the state that the last
// input left.
class Author {
public:
    explicit Author(const std::filesystem::path& file)
        : driver_({.size = kEditorWindowSize, .start = [&] { StartEditor(file); }}) {
        driver_.Step(2);
    }

    Driver& driver() { return driver_; }
    static LevelEditorController& editor() { return Part<LevelEditorController>("Grid"); }
    static bool isChanged() { return Part<EditorControls>("Grid").hasUnexportedChanges(); }
    static bool isAsked() { return Scene::Find("Question")->active(); }
    static std::string Label(std::string_view name) { return Part<Text>(name).text(); }
    // Cells in a snapshot's board count from the corner of its bounds, so two records can be equal
    // though the boards lie at different places on the grid.
    static Bytes Record() { return BoardSerialization::Serialize(editor().Snapshot().board); }

    // The points are worked out before the first one is queued, so the grid has to keep its place
    // during the stroke. A single cell makes a click. The cells between two given ones are left to
    // the editor to fill in.
    void Stroke(PointerButton button, std::initializer_list<Vec2i> cells) {
        const EditorGrid& grid = Part<EditorGrid>("Grid");
        std::vector<Vec2> points;
        for (const Vec2i cell : cells)
            points.push_back(grid.rectTransform().ToWorld(grid.CellRect(cell)).center());
        Gesture(button, points);
    }

    void Click(std::string_view name) { Gesture(Left, {Scene::Find(name)->asRect()->worldRect().center()}); }

    void Press(Key key) {
        // Down and up are taken in by separate frames, so the key is seen held for one of them.
        for (const bool isDown : {true, false}) {
            Input::QueueKey(key, isDown);
            driver_.Step();
        }
    }

private:
    // The points must not be empty. The pointer is moved to the first one too, so that even a
    // click has a frame between press and release: one point takes two frames, three points take
    // four.
    void Gesture(PointerButton button, const std::vector<Vec2>& points) {
        Input::QueuePointerDown(0, points.front(), button);
        for (const Vec2 point : points) {
            Input::QueuePointerMove(0, point);
            driver_.Step();
        }
        Input::QueuePointerUp(0, points.back());
        driver_.Step();
    }

    Driver driver_;
};

class EditorTest : public GameTest {
protected:
    // Has to stay above the path made from it, as members are initialised in the order of their
    // declaration.
    const TempFolder folder;
    const std::filesystem::path file = folder.path() / "new.board";
};

TEST_F(EditorTest, ADrawnBoardIsExportedLoadedAndWonInTheGame) {
    InAnEarlierRun([&] {
        // The first tower lies on (0, 0) to (2, 0) and stands at (3, 0), the second lies on (1, 2)
        // and (1, 1) and stands at (1, 0). That makes six tiles in a box of 4x3, which the turn
        // makes 3x4, hence the size read after loading.
        Author author(file);
        // The first tower lies over the second one's stand cell, so it must be exported after it.
        author.Stroke(Left, {{0, 0}, {2, 0}});
        author.Click("Blue7");
        author.Stroke(Left, {{1, 2}, {1, 1}});
        author.Stroke(Middle, {{1, 2}});
        // Lies outside the box of the other two, so an undo that left its tiles behind would show
        // in the exported size.
        author.Stroke(Left, {{5, 5}, {5, 6}});
        author.Click("Undo");
        author.Click("Turn");
        author.Click("NextSet");
        EXPECT_TRUE(author.isChanged());
        author.Click("Export");
        EXPECT_FALSE(author.isChanged());

        const Bytes expected{2, 1, 3, 4, 0b11001001, 0b0011, 2, 0, 2, 2, 66, 1, 0, 0, 3, 1, 0, 1, 2, 2};
        EXPECT_EQ(Files::ReadBytes(file), expected);

        // Clear asks nothing here, as the board has just been exported. The empty board then
        // differs from the file, so Load does ask and needs the Yes.
        author.Click("Clear");
        EXPECT_EQ(author.Label("Size"), "0x0");
        author.Click("Load");
        author.Click("Yes");
        EXPECT_EQ(BoardSerialization::Serialize(author.editor().Snapshot(VisualSetId::A0).board), expected);
        EXPECT_EQ(author.Label("Size"), "3x4 = 6");
        author.driver().Draw();
        EXPECT_THAT(author.driver().TakeErrors(), IsEmpty());
    });

    Play({.position = {GameMode::Normal, 2, 0}});
    flow().TestSubLevel({.data = Files::ReadBytes(file)});
    player().Settle();
    // Blue7 was picked for the tower drawn second, so finding it at index 0 shows that the export
    // put it first.
    ASSERT_EQ(tower(0).colorId, TowerColorId::Blue7);
    // The order matters: the tower at index 1 falls across the cell where the one at index 0
    // stands.
    for (const int index : {0, 1}) {
        player().Lay(index, tower(index).inititalRestDirection);
        player().Settle();
    }
    EXPECT_EQ(SharedData::currentLevel, (ModeProgress{GameMode::Normal, 2, 1}));
}

TEST_F(EditorTest, TowersAreDrawnAlongALineAndClearOfOthers) {
    Author author(file);
    // A tower lies from the start of the stroke to its end and stands one cell further on, falling
    // back towards the start. (4, 4) is in neither the row nor the column of the start, so the end
    // stays at (5, 3): four cubes, standing at (6, 3).
    author.Stroke(Left, {{2, 3}, {5, 3}, {4, 4}});
    author.Stroke(Left, {{3, 0}, {3, 5}});          // stops short of the first
    author.Stroke(Left, {{6, 6}, {6, 4}});          // would stand where the first does
    author.Stroke(Left, {{0, 0}, {0, 2}, {0, 0}});  // back on its start, it is a click's lone cube
    // Changes the way in which the next lone cube falls: the one before it is expected to go Up,
    // the one after it Right.
    author.Click("LoneCube");
    author.Stroke(Left, {{0, 5}});

    std::vector<std::tuple<Vec2i, int, Vec2i>> towers;
    const auto placed = author.editor().Snapshot();
    for (const TowerPtr& tower : placed.board.towers) {
        // The offset turns cells of the cut-out board back into cells of the grid, in which the
        // strokes were given.
        towers.emplace_back(tower->standPosition + placed.boundsOffset, tower->height,
                            tower->inititalRestDirection);
    }
    EXPECT_THAT(
        towers,
        ElementsAre(std::tuple(Vec2i(6, 3), 4, Direction::Left), std::tuple(Vec2i(3, 3), 3, Direction::Down),
                    std::tuple(Vec2i(0, 0), 1, Direction::Up), std::tuple(Vec2i(0, 5), 1, Direction::Right)));
    EXPECT_EQ(author.editor().shownTowers().size(), 4u);
}

TEST_F(EditorTest, DeleteRemovesOnlyATowerThatIsStillSelected) {
    Author author(file);
    author.Stroke(Left, {{0, 0}, {1, 0}});
    // A click on a tower that is there selects it and places no new one.
    author.Stroke(Left, {{0, 0}});
    EXPECT_EQ(author.Label("Selection"), "selected color: Red0");
    author.Press(Key::Delete);
    EXPECT_THAT(author.editor().shownTowers(), IsEmpty());
    // The tiles outlive the tower: two that it lay on and the one it stood on.
    EXPECT_EQ(author.Label("Size"), "3x1 = 3");

    author.Click("Undo");
    author.Stroke(Left, {{0, 0}});
    author.Click("Turn");
    // The turn has dropped the selection, so the key finds nothing to remove.
    author.Press(Key::Delete);
    EXPECT_EQ(author.editor().shownTowers().size(), 1u);
    EXPECT_EQ(author.Label("Selection"), "");
}

TEST_F(EditorTest, AStrokePaintsOrErasesAndCrystalsGoWithTheirTiles) {
    Author author(file);
    author.Stroke(Right, {{-2, -1}, {1, -1}, {1, 3}});
    // The stroke paints four cells along the bottom and four more up the right side. Their box
    // spans x from -2 to 1 and y from -1 to 3.
    EXPECT_EQ(author.Label("Size"), "4x5 = 8");
    EXPECT_EQ(author.editor().Snapshot().boundsOffset, Vec2i(-2, -1));
    const TileMap& map = *Scene::Find("Grid")->Find("Tiles")->Get<TileMap>();
    // (0, 0) is within the box but has no tile, so it must be drawn darker than the painted (1,
    // 0).
    EXPECT_GT(map.GetColor({1, 0}).r, map.GetColor({0, 0}).r);

    // No crystal comes to (0, 0), which has no tile, and the second click on (1, 2) takes away
    // what the first put there. Less the offset (-2, -1), the two that stay are at (0, 0) and (3,
    // 4).
    for (const Vec2i cell : {Vec2i(-2, -1), Vec2i(0, 0), Vec2i(1, 3), Vec2i(1, 2), Vec2i(1, 2)})
        author.Stroke(Middle, {cell});
    EXPECT_THAT(author.editor().Snapshot().board.crystals, ElementsAre(Vec2i(0, 0), Vec2i(3, 4)));

    // The first cell has a tile, so the whole stroke erases and paints nothing on the empty cells
    // above it. The left column goes, the offset becomes (-1, -1), and the crystal at (1, 3) is
    // now at (2, 4) of the board.
    author.Stroke(Right, {{-2, -1}, {-2, 2}});
    EXPECT_EQ(author.Label("Size"), "3x5 = 7");
    EXPECT_THAT(author.editor().Snapshot().board.crystals, ElementsAre(Vec2i(2, 4)));
}

// Where the board has shrunk by an undo or a clear, or changed its shape by a turn, so has the grey.
TEST_F(EditorTest, ThePaintedAreaFollowsTheBoardThroughAnUndoATurnAndAClear) {
    Board filed;
    filed.grid.SetSize(5, 3);
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 3; ++y) filed.grid[{x, y}] = Grid::CellType::NormalTile;
    }
    // Written before the editor starts, which then opens with this board.
    Files::Write(file, BoardSerialization::Serialize(filed));
    Author author(file);
    const TileMap& map = *Scene::Find("Grid")->Find("Tiles")->Get<TileMap>();
    const auto corners = [](const CellBounds& box) {
        return std::tuple(box.min.x, box.min.y, box.max.x, box.max.y);
    };
    const auto expectArea = [&](const char* size, const char* after) {
        EXPECT_EQ(author.Label("Size"), size) << after;
        EXPECT_EQ(corners(map.bounds()), corners(author.editor().bounds())) << after;
    };

    // Adds four cells and a stand cell at (8, 4), so 15 tiles become 20. The filed board begins at
    // (-2, -1), which makes the box 11 wide and 6 high. The turned board keeps that corner, so
    // growing it gives the same box.
    const auto growBoard = [&] { author.Stroke(Left, {{4, 4}, {7, 4}}); };
    growBoard();
    expectArea("11x6 = 20", "a tower beyond the tiles");
    author.Click("Undo");
    expectArea("5x3 = 15", "an undo");
    author.Click("Turn");
    expectArea("3x5 = 15", "a turn");
    growBoard();
    author.Click("Turn");
    expectArea("6x11 = 20", "a turn of the grown board");

    author.Click("Clear");
    author.Click("Yes");
    expectArea("0x0", "a clear");
    author.Stroke(Right, {{6, 6}, {7, 6}});
    expectArea("2x1 = 2", "tiles painted far from the cleared board");
}

TEST_F(EditorTest, TwentyEditsCanBeUndone) {
    Author author(file);
    for (int i = 0; i < 25; ++i) author.Stroke(Right, {{i % 5, i / 5}});
    for (int i = 0; i < 25; ++i) author.Click("Undo");
    // Of the 25 tiles, painted in rows of five, the last 20 are undone and the first row stays.
    EXPECT_EQ(author.Label("Size"), "5x1 = 5");
    EXPECT_TRUE(LevelEditorController::isLevelChanged());
}

TEST_F(EditorTest, ChangesAreThoseAgainstTheFileAndAreNotDroppedUnasked) {
    Author author(file);
    author.Stroke(Left, {{0, 0}, {1, 0}});
    author.Click("Export");
    EXPECT_FALSE(LevelEditorController::isLevelChanged());
    author.Stroke(Right, {{0, 1}});
    author.Click("Undo");
    // The board is compared with the file by what it holds, so undoing the edit makes it unchanged
    // again.
    EXPECT_FALSE(author.isChanged());
    author.Click("Turn");
    EXPECT_THAT(author.Label("File"), HasSubstr("not exported"));

    const Bytes work = author.Record();
    for (const char* const button : {"Load", "Clear"}) {
        author.Click(button);
        EXPECT_TRUE(author.isAsked());
        author.Click("No");
    }
    Application::RequestQuit();
    EXPECT_TRUE(author.isAsked());
    // Escape answers as No does: the question goes and the board is kept.
    author.Press(Key::Escape);
    EXPECT_FALSE(author.isAsked());
    EXPECT_EQ(author.Record(), work);

    Application::RequestQuit();
    EXPECT_FALSE(Application::isQuitting);
    author.Click("Yes");
    EXPECT_TRUE(author.driver().hasQuit());
}

TEST_F(EditorTest, AFileThatIsNoBoardIsNeitherLoadedNorOverwrittenUnasked) {
    Files::Write(file, "A shopping list");
    Author author(file);
    EXPECT_THAT(author.Label("Message"), HasSubstr("not a board record"));

    author.Stroke(Left, {{0, 0}, {1, 0}});
    const Bytes work = author.Record();
    // Load asks because of the drawn tower. Even after the Yes, a file that cannot be read as a
    // board leaves the work as it was.
    author.Click("Load");
    author.Click("Yes");
    author.Click("Export");
    author.Click("No");
    EXPECT_EQ(author.Record(), work);
    EXPECT_EQ(Files::ReadText(file), "A shopping list");

    author.Click("Export");
    author.Click("Yes");
    EXPECT_EQ(Files::ReadBytes(file), work);
}

TEST_F(EditorTest, AFailedExportSaysWhyAndLosesNothing) {
    Board wide;
    // The greatest width that can be exported. Two tiles at the ends are enough to span it, and
    // one more cell makes it 256.
    wide.grid.SetSize(255, 1);
    wide.grid[{0, 0}] = wide.grid[{254, 0}] = Grid::CellType::NormalTile;
    const Bytes filed = BoardSerialization::Serialize(wide);
    Files::Write(file, filed);
    Author author(file);
    const auto expectRefusal = [&](const char* cause) {
        author.Click("Export");
        EXPECT_THAT(author.Label("Message"), HasSubstr(cause));
        EXPECT_TRUE(author.isChanged());
    };

    const Vec2i beyond = author.editor().bounds().max + Direction::Right;
    author.Stroke(Right, {beyond});
    expectRefusal("Grid size is too big");
    // The same stroke again erases the tile, which brings the width back to 255.
    author.Stroke(Right, {beyond});

    // Each lies over the other's stand cell.
    author.Stroke(Left, {{-20, 0}, {-1, 0}});
    author.Stroke(Left, {{20, 0}, {0, 0}});
    expectRefusal("no order lays all the towers");
    EXPECT_EQ(Files::ReadBytes(file), filed);

    // Leaves one tower, which can be laid, so that the next refusal can come only from the
    // writing.
    author.Click("Undo");
    std::filesystem::remove_all(folder.path());
    // A plain file now has the folder's path, so the board file cannot be created beneath it.
    Files::Write(folder.path(), "A file where the folder was");
    expectRefusal("Not exported");
    EXPECT_EQ(author.editor().shownTowers().size(), 1u);
}

}  // namespace
}  // namespace lumbrel
