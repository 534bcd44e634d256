/*
 * Builds the level editor: a flat page of controls around a plan of the level, with a 3D preview
 * beside it. The scene is made in order of need: assets, camera and board, the page with the
 * editor controller, the preview, then the buttons and the palette that act on them. Three
 * canvases share one page size, so the preview's window behind the board lines up with the space
 * left for it on the page. Choices made by clicks live in the button handlers or in the
 * controller, and take effect when the next tower is built.
 */
#include "app/scenes/editor_scene.h"

#include <fmt/core.h>

#include <map>

#include "app/scenes/board_templates.h"
#include "app/scenes/scene_kit.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/scene/scene.h"
#include "puzzle/editor/editor_controls.h"
#include "puzzle/editor/editor_plan_view.h"
#include "puzzle/editor/editor_preview.h"
#include "puzzle/editor/grid_input.h"
#include "puzzle/editor/level_editor_controller.h"
#include "puzzle/editor/tile_map.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/towers_light.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "puzzle/visuals/visual_assets.h"

namespace lumbrel {
namespace {

constexpr Color kPageColor = Color::Hex(0x23262F);
constexpr Color kLatticeColor = Color::Hex(0x323644);
constexpr Color kCardColor = Color::Hex(0x323644);
constexpr Color kButtonColor = Color::Hex(0x4A5064);
constexpr Color kMainButtonColor = Color::Hex(0x2F7DE8);
constexpr Color kDangerColor = Color::Hex(0xD6453F);
constexpr Color kQuietColor = Color::Hex(0xB4BACB);

// Lengths are pixels of a window of the usual size.
constexpr Vec2 kPageSize = kEditorWindowSize;
constexpr float kGap = 16;
constexpr float kRowHeight = 36;
constexpr float kGridSide = 616;
// A gap above the top row and one below it: 2 * 16 + 36 = 68.
constexpr float kBodyTop = 2 * kGap + kRowHeight;
constexpr float kSideLeft = 2 * kGap + kGridSide;
// The left column and its gaps end at 648 and one more gap closes the right edge, so the page has
// to be wider than 664.
constexpr float kSideWidth = kPageSize.x - kSideLeft - kGap;
constexpr float kPreviewHeight = 350;
constexpr float kChoicesTop = kBodyTop + kPreviewHeight + kGap;
// Adds up from the top: the preview starts at 68, the row of choices at 434 and the palette at
// 486.
constexpr float kPaletteTop = kChoicesTop + kRowHeight + kGap;
constexpr int kPaletteColumns = 18, kPaletteRows = 5;
// Swatches are square, so the width of the side also sets the palette's height. A width of 540
// would give a pitch of 30 and a palette 150 high.
constexpr float kSwatchPitch = kSideWidth / kPaletteColumns;
constexpr float kLabelsTop = kPaletteTop + kPaletteRows * kSwatchPitch;
// Measured from the grid, not from the palette: 68 + 616 + 4 = 688. The message takes the next
// line, at 720.
constexpr float kFootTop = kBodyTop + kGridSide + 4;
constexpr float kLineHeight = 32;
constexpr Vec2 kWholeLine{kPageSize.x - 2 * kGap, kLineHeight};
constexpr Vec2 kHalfRow{(kSideWidth - kGap) / 2, kRowHeight};
constexpr float kSideMiddle = kSideLeft + kHalfRow.x + kGap;
constexpr float kSizeWidth = 140;
constexpr float kTextSize = 17;
constexpr float kHeadTowerTileScale = 0.36f;  // of the mark on a stand cell

// The board is seen as the game first shows it.
constexpr float kBoardTurn = -45;

// The numbers of one family of colours lie within a block of this many.
constexpr int kColorBlock = 20;
// Must keep the order and the length of Direction::All, since one index reads both.
constexpr std::string_view kDirectionNames[] = {"up", "right", "down", "left"};

constexpr std::string_view kMouseHelp =
    "<b>Left</b>: drag a tower from its tip to its foot, or click one to select it      <b>Delete</b>: "
    "remove it      "
    "<b>Right</b>: paint or erase tiles      <b>Middle</b>: add or remove a crystal";

// Shows the whole page, whatever the window's shape.
class PageFitter final : public Component {
public:
    explicit PageFitter(Canvas& canvas) : canvas_(canvas) {}

private:
    void Update() override {
        // Fits the side that is tighter. For a page of shape 1.6, a window of shape 2 matches the
        // height and leaves room at the sides, while one of 1.25 matches the width and leaves room
        // above and below. Doing it in Update keeps up with a window that is being resized.
        canvas_.setMatchWidthOrHeight(Screen::aspect() > kPageSize.x / kPageSize.y ? 1 : 0);
    }

    Canvas& canvas_;
};

// The editor's canvases are made here, so they share the page size and the fitter. A box at the
// same corner on two of them therefore covers the same place on the screen.
RectTransform& AddCanvas(SceneObject& root, std::string name, const Camera* camera = nullptr, int order = 0) {
    RectTransform& canvas = root.AddRect(std::move(name));
    canvas.Add<PageFitter>(canvas.Add<Canvas>(Canvas::Settings{camera, order, kPageSize}));
    return canvas;
}

RectTransform& AddPage(RectTransform& canvas) {
    return canvas.AddRect("Page").Size(kPageSize.x, kPageSize.y);
}

// From the parent's top left.
RectTransform& AddBox(RectTransform& parent, std::string name, Vec2 corner, Vec2 size) {
    // Corners count downwards, but anchored positions grow upwards, hence the changed sign: a
    // corner of (16, 68) is pinned at (16, -68).
    return parent.AddRect(std::move(name)).Pin(Anchor::TopLeft, {corner.x, -corner.y}).Size(size.x, size.y);
}

// Rich text is off, so that a "<" in a text shows as it stands. The help line, which has markup,
// turns it on for itself.
Text& AddText(RectTransform& rect, std::string_view text, Vec2 alignment = Anchor::Left,
              Color color = kWhite) {
    return rect.Add<Text>(
        std::string(text),
        TextStyle{
            .size = kTextSize, .alignment = alignment, .minScale = Kit::kMinTextScale, .richText = false},
        color);
}

void AddPanel(RectTransform& rect, Color color) {
    Kit::Picture(rect, "Panel", color).borderScale = 0.25f;
}

struct TextButton {
    DefaultButton& button;
    Text& label;
};

TextButton AddButton(RectTransform& rect, std::string_view text, Color color = kButtonColor) {
    const auto [button, face] = Kit::Button(rect);
    AddPanel(face, color);
    return {button, AddText(face.AddRect("Label").Fill(), text, Anchor::Center)};
}

void AddToolbar(RectTransform& page, LevelEditorController& editor, EditorControls& controls) {
    // Undo and Turn go straight to the editor, the others through the controls, which hold the
    // file and the question. The handlers run long after this function returns, and what they
    // capture are components of the scene, not locals.
    const std::pair<std::string, std::function<void()>> tools[] = {
        {"Undo", [&] { editor.Undo(); }},       {"Turn", [&] { editor.RotateClockwise(); }},
        {"Clear", [&] { controls.Clear(); }},   {"Load", [&] { controls.Load(); }},
        {"Export", [&] { controls.Export(); }},
    };
    // Adding one gap to the width makes five equal steps, each a button and the gap after it. A
    // width of 544 gives steps of 112 and buttons of 96, and the last button ends at 4 * 112 + 96
    // = 544, flush with the side.
    const float pitch = (kSideWidth + kGap) / std::size(tools);
    float x = kSideLeft;
    for (const auto& [name, action] : tools) {
        AddButton(AddBox(page, name, {x, kGap}, {pitch - kGap, kRowHeight}), name,
                  name == "Export" ? kMainButtonColor : kButtonColor)
            .button.OnClick(action);
        x += pitch;
    }
}

// A click without a drag has no direction of its own, so this button holds one for it.
Template<TowerView> AddLoneCubeChoice(RectTransform& rect) {
    // The click handler, the caption and the returned builder all need the same choice after this
    // function has returned, so they share it by pointer. A copied number would leave the builder
    // at the first direction.
    const auto choice = std::make_shared<std::size_t>(0);
    const auto caption = [choice] {
        return fmt::format("A single cube falls: {}", kDirectionNames[*choice]);
    };
    const TextButton parts = AddButton(rect, caption());
    // The label is captured as the component itself, because the local parts is gone by the time
    // of a click. The caption is made again after the step, so it shows the new choice.
    parts.button.OnClick([=, &label = parts.label] {
        *choice = (*choice + 1) % Direction::All.size();
        label.setText(caption());
    });
    // The choice is read when a tower is built, so a later click changes the towers to come and
    // not those already standing.
    return [choice](SceneObject& parent) -> TowerView& {
        TowerView& tower = BoardTemplates::Tower(parent);
        tower.restAnimation.currentFallingDirection = Direction::All[*choice];
        return tower;
    };
}

// The step is captured by value, as the loop variable is gone when the arrows are clicked.
void AddVisualSetArrows(RectTransform& row, EditorControls& controls) {
    for (const int step : {-1, 1}) {
        RectTransform& rect = row.AddRect(step < 0 ? "PreviousSet" : "NextSet")
                                  .Pin(step < 0 ? Anchor::Left : Anchor::Right)
                                  .Size(kRowHeight);
        const auto [button, face] = Kit::Button(rect);
        Kit::AddColoredDisc(face, step < 0 ? "IconArrowLeft" : "IconArrowRight", kButtonColor);
        button.OnClick([&controls, step] { controls.StepVisualSet(step); });
    }
}

void AddPalette(RectTransform& page, const TowerColorsCollectionSO& catalogue,
                LevelEditorController& editor) {
    RectTransform& palette =
        AddBox(page, "Palette", {kSideLeft, kPaletteTop}, {kSideWidth, kPaletteRows * kSwatchPitch});
    // Added before the swatches, so that they are drawn over it. A swatch's rim starts 2 units in
    // and its colour 4 units in, which leaves the ring visible as a white edge 2 wide.
    RectTransform& ring = AddBox(palette, "Chosen", Vec2(0), Vec2(kSwatchPitch));
    AddPanel(ring, kWhite);
    Text& brushLabel =
        AddText(AddBox(page, "Brush", {kSideLeft, kLabelsTop}, kHalfRow), "", Anchor::Left, kQuietColor);

    // The whole-number division groups the colours: numbers 40 to 59 all give block 2. The map
    // keeps the blocks in rising order. Undefined gets no swatch, and the catalogue must have a
    // look for any other id, since the pointers are used unchecked below.
    std::map<int, std::vector<const TowerColorsSO*>> families;
    for (const TowerColorId id : EnumHelper<TowerColorId>::Values()) {
        if (id != TowerColorId::Undefined)
            families[static_cast<int>(id) / kColorBlock].push_back(catalogue.Get(id));
    }

    Vec2i place(0);
    for (const auto& [block, looks] : families) {
        // Starts a new row rather than split a family. With 12 places taken, a family of 6 still
        // fits the 18 columns, while one of 7 moves down. This counts on a family having at most
        // 18 looks and on the rows fitting in kPaletteRows.
        if (place.x + std::ssize(looks) > kPaletteColumns) place = {0, place.y + 1};
        for (const TowerColorsSO* look : looks) {
            RectTransform& swatch =
                AddBox(palette, std::string(Name(look->id)), Vec2(place) * kSwatchPitch, Vec2(kSwatchPitch));
            const auto [button, face] = Kit::Button(swatch);
            AddPanel(face.AddRect("Rim").Fill(Margins::All(2)), kPageColor);
            AddPanel(face.AddRect("Color").Fill(Margins::All(4)), look->upperTopFace.front.WithAlpha(1));
            // The look is captured by value because the loop moves on to the next one. The rest
            // are references to components, which stay valid for later clicks.
            const auto choose = [&, look] {
                editor.currentTowerColor = look;
                ring.setAnchoredPosition(swatch.anchoredPosition());
                brushLabel.setText(fmt::format("new towers: {}", Name(look->id)));
            };
            button.OnClick(choose);
            // The first swatch chooses itself, which gives the editor a colour and puts the ring
            // and the label in step with it. From then on the colour is set, so the other swatches
            // leave it alone.
            if (!editor.currentTowerColor) choose();
            ++place.x;
        }
    }
}

struct Question {
    RectTransform& shade;
    Text& label;
    DefaultButton& yes;
    DefaultButton& no;
};

Question AddQuestion(SceneObject& root) {
    // Order 1 puts the question above the controls, whose canvas has order 0.
    RectTransform& shade = AddCanvas(root, "Over", nullptr, 1).AddRect("Question").Fill();
    // The shade fills the canvas and takes the presses, so nothing under it can be clicked while
    // the question is open.
    shade.Add<Image>(nullptr, kBlack.WithAlpha(0.6f)).raycastTarget = true;

    RectTransform& card = shade.AddRect("Card").Size(480, 190);
    AddPanel(card, kCardColor);
    Text& label = AddText(AddBox(card, "Text", {24, 20}, {432, 90}), "", Anchor::Center);
    label.style.size = 21;
    label.style.wrap = true;
    // On a card 480 wide, No runs from 24 to 232 and Yes from 248 to 456, which leaves 24 free at
    // both sides.
    return {.shade = shade,
            .label = label,
            .yes = AddButton(AddBox(card, "Yes", {248, 126}, {208, 40}), "Yes", kDangerColor).button,
            .no = AddButton(AddBox(card, "No", {24, 126}, {208, 40}), "No, go back").button};
}

struct Stage {
    Camera& camera;
    SceneObject& board;
    RectTransform& window;
    // Made once with the stage and passed to both the crystal builder and the preview, so that
    // colours set by one show on the crystals of the other.
    CrystalMaterials crystalMaterials = BoardTemplates::MakeCrystalMaterials();
};

Stage AddStage(SceneObject& root) {
    SceneObject& eye = root.AddChild("Camera");
    eye.setLocalRotation(AngleAxis(BoardTemplates::kCameraPitch, kRight));
    auto& camera = eye.Add<Camera>();
    // The page has no panel of its own, so the camera's clear colour is what shows between the
    // controls.
    camera.clearColor = kPageColor;

    SceneObject& light = root.AddChild("Light");
    light.setLocalRotation(Euler(TowersLight::kUsualAngles));
    light.Add<DirectionalLight>();

    SceneObject& board = root.AddChild("Board");
    board.setLocalRotation(AngleAxis(kBoardTurn, kUp));
    // Unlike the other two canvases this one gets the camera, which lets the board appear in front
    // of it.
    RectTransform& behind = AddPage(AddCanvas(root, "Backdrop", &camera));
    return {camera, board, AddBox(behind, "Preview", {kSideLeft, kBodyTop}, {kSideWidth, kPreviewHeight})};
}

LevelEditorController& AddEditor(RectTransform& page, const Stage& stage,
                                 const TowerColorsCollectionSO& towerColors) {
    // The children are added in the order they are drawn: tiles, then the plan, then the stand
    // marks on top. Changing the order would hide one under another.
    RectTransform& surface = AddBox(page, "Grid", {kGap, kBodyTop}, Vec2(kGridSide)).Pivot(Anchor::Center);
    auto& grid = surface.Add<EditorGrid>(kLatticeColor);
    auto& gridInput = surface.Add<GridInput>(grid);
    auto& tileMap = surface.AddRect("Tiles").Fill().Add<TileMap>(grid);
    RectTransform& plan = surface.AddRect("Plan").Fill();
    auto& standMarks = surface.AddRect("StandMarks").Fill().Add<TileMap>(grid, kHeadTowerTileScale);

    RectTransform& loneCube = AddBox(page, "LoneCube", {kSideMiddle, kChoicesTop}, kHalfRow);
    // Ends at the grid's right edge: 16 + 616 - 140 = 492, and 492 + 140 = 632. The file's label
    // takes the 476 units to the left of it.
    RectTransform& size =
        AddBox(page, "Size", {kGap + kGridSide - kSizeWidth, kGap}, {kSizeWidth, kRowHeight});
    RectTransform& selection = AddBox(page, "Selection", {kSideMiddle, kLabelsTop}, kHalfRow);
    auto& editor = page.Add<LevelEditorController>(LevelEditorController::Parts{
        .gridInput = gridInput,
        .towerViewTemplate = AddLoneCubeChoice(loneCube),
        .towersCont = stage.board.AddChild("Towers"),
        .crystalTemplate = BoardTemplates::Crystal(stage.crystalMaterials, stage.camera),
        .allTowerViewColors = towerColors,
        .tileMap = tileMap,
        .tileMapOverlay = standMarks,
        .gridSizeLabel = AddText(size, "", Anchor::Right, kQuietColor),
        .selectedColorLabel = AddText(selection, "", Anchor::Right, kQuietColor),
    });
    // The plan's rect was made earlier to get its place between the tiles and the marks, but its
    // component needs the finished editor and so waits until here.
    plan.Add<EditorPlanView>(grid, gridInput, editor);
    return editor;
}

void AddControls(RectTransform& page, const Question& question, LevelEditorController& editor,
                 EditorPreview& preview, const std::filesystem::path& file) {
    RectTransform& setRow = AddBox(page, "VisualSet", {kSideLeft, kChoicesTop}, kHalfRow);
    auto& controls = page.Add<EditorControls>(
        EditorControls::Parts{
            .editor = editor,
            .preview = preview,
            .fileLabel = AddText(AddBox(page, "File", Vec2(kGap), {kGridSide - kSizeWidth, kRowHeight}), ""),
            .messageLabel = AddText(AddBox(page, "Message", {kGap, kFootTop + kLineHeight}, kWholeLine), ""),
            .visualSetLabel = AddText(setRow, "", Anchor::Center),
            .question = question.shade,
            .questionLabel = question.label,
        },
        file);
    // The answers are wired here because the two sides need each other: the controls are built
    // from the question's parts, and its buttons then call the controls.
    question.yes.OnClick([&controls] { controls.Answer(true); });
    question.no.OnClick([&controls] { controls.Answer(false); });
    AddToolbar(page, editor, controls);
    AddVisualSetArrows(setRow, controls);
}

void BuildEditorScene(SceneObject& root, const std::filesystem::path& file) {
    // The assets sit on the root, so the colours and visual sets passed on below by reference last
    // as long as the scene.
    root.Add<SpriteAtlases>().Init();
    auto& assets = root.Add<VisualAssets>();
    assets.cubes.Init();

    const Stage stage = AddStage(root);
    RectTransform& page = AddPage(AddCanvas(root, "Controls"));
    LevelEditorController& editor = AddEditor(page, stage, assets.towerColors);
    // Sits on the board that already holds the editor's towers. Its tiles become their sibling, so
    // both share the board's turn.
    auto& preview = stage.board.Add<EditorPreview>(EditorPreview::Parts{
        .editor = editor,
        .camera = stage.camera,
        .window = stage.window,
        .backdrop = stage.window.Add<Image>(),
        .board = stage.board.AddChild("Tiles"),
        .tileTemplate = BoardTemplates::Tile(),
        .crystalMaterials = stage.crystalMaterials,
        .visualSets = assets.visualSets,
    });
    AddControls(page, AddQuestion(root), editor, preview, file);
    // Has to follow the editor, since building the palette already chooses a colour in it.
    AddPalette(page, assets.towerColors, editor);
    AddText(AddBox(page, "Help", {kGap, kFootTop}, kWholeLine), kMouseHelp, Anchor::Left, kQuietColor)
        .style.richText = true;
}

}  // namespace

void StartEditor(const std::filesystem::path& file) {
    // The path is captured by reference, so the scene has to be built before this function
    // returns.
    Scene::LoadAdditive("EditorScene", [&file](SceneObject& root) { BuildEditorScene(root, file); });
}

}  // namespace lumbrel
