/*
 * Assembles the game: system components, services, the stage of visible screens, then the
 * gameplay, transition and interface components that are wired to them, and at the end the
 * EntryPoint. Order matters throughout. Later steps take references from earlier ones, and on the
 * main canvas whatever is added later covers what is there. Stage and Gameplay are only locals
 * that carry parts between the steps; the components live on in the scene under the root. The
 * helpers in the middle measure what the HUD shows, so that achievement notices can find their
 * place around it.
 */
#include "app/scenes/main_scene.h"

#include "app/scenes/background_scene.h"
#include "app/scenes/board_scene.h"
#include "app/scenes/hud_scene.h"
#include "app/scenes/menu_scene.h"
#include "app/scenes/popup_scene.h"
#include "app/scenes/scene_kit.h"
#include "app/scenes/services_scene.h"
#include "app/scenes/shop_scene.h"
#include "app/scenes/tutorial_scene.h"
#include "core/screen_orientation_controller.h"
#include "core/sound/sound.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "flow/diagnostics/frame_rate_profiler.h"
#include "flow/diagnostics/screenshot_hand_position.h"
#include "flow/gameplay/change_mode_board_animation.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "flow/gameplay/gameplay_view_controller.h"
#include "flow/gameplay/level_complete_animation.h"
#include "flow/gameplay/level_start_animation.h"
#include "flow/startup/entry_point.h"
#include "flow/startup/gravity_controller.h"
#include "flow/transitions/main_animations.h"
#include "flow/transitions/main_menu_to_gameplay_anim.h"
#include "lib/anim/global_player.h"
#include "lib/thread_router.h"
#include "puzzle/levels/current_logic_board.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_rotation_input.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/towers_numbers.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/sprites/sprite_atlases.h"
#include "puzzle/visuals/visual_assets.h"
#include "services/game_service/achievements_controller.h"
#include "services/game_service/statistics.h"
#include "services/screens/achievement_notice.h"
#include "ui/layout/device_adapters.h"
#include "ui/layout/orientation_layout.h"
#include "ui/ui_controller.h"
#include "ui/widgets/ui_color.h"

namespace lumbrel {
namespace {

// Over the height labels, under the services' screens.
constexpr int kMainCanvasOrder = 10;
// Where the hand picture points, in fractions of it.
constexpr Vec2 kFingertip{0.36f, 0.94f};

// What the player sees. On the canvas, each screen covers those before it.
struct Stage {
    // Members are built in the order of declaration, and later ones read earlier ones: the board
    // comes first because the background, tutorial, HUD, shop and menu all take parts of it.
    // Moving a line here changes both what is ready and what covers what.
    const BoardScene board;
    BackgroundController& background;
    RectTransform& canvas;
    const TutorialScene tutorial;
    const HudScene hud;
    const ShopScene shop;
    const MenuScene menu;

    Stage(SceneObject& root, VisualAssets& assets)
        : board(BuildBoardScene(root, assets.towerColors)),
          background(
              BuildBackgroundScene(root, board.mainCamera, assets.visualSets, board.boardScale.object())),
          canvas(Kit::AddCanvas(root, "MainCanvas", kMainCanvasOrder)),
          tutorial(BuildTutorialScene(root, canvas,
                                      {board.mainCamera, board.boardView.towersContainer, board.boardRect})),
          hud(BuildHudScene(canvas, board.crystalAnimation)),
          shop(BuildShopScene(canvas, {board.gameplayFrame, board.boardRect})),
          menu(BuildMenuScene(canvas, board.boardPosition)) {
        canvas.Add<UIDragThreshold>(*canvas.Get<Canvas>());
        canvas.Add<TabletCustomization>();
    }
};

struct Gameplay {
    GameplayViewController& view;
    LevelStartAnimation& levelStart;
    GameplayStateFlow& flow;
};

Gameplay AddGameplay(SceneObject& object, const Stage& stage) {
    const BoardScene& board = stage.board;
    auto& logicBoard = object.Add<CurrentLogicBoard>();
    auto& view = object.Add<GameplayViewController>(GameplayViewController::Parts{
        .boardScale = board.boardScale,
        .boardRotation = board.boardRotation,
        .boardView = board.boardView,
        .towersLight = board.towersLight,
        .finalFigure = board.finalFigure,
        .background = stage.background,
        .currentBoard = logicBoard,
    });
    auto& levelStart = object.Add<LevelStartAnimation>(board.boardView);
    auto& levelComplete = object.Add<LevelCompleteAnimation>(LevelCompleteAnimation::Parts{
        .board = {board.boardView, board.boardRotation, board.finalFigure, board.crystalAnimation,
                  board.mainCamera},
        .boardScale = board.boardScale,
        .levelsBar = stage.hud.topPanel.levelsBar,
        .modeAndLevel = stage.hud.topPanel.modeAndLevel,
        .elementsVisible = stage.hud.elementsVisible,
    });
    object.Add<ChangeModeBoardAnimation>(board.boardPosition, board.boardView);
    // Last, because the flow takes the logic board, the view and both level animations made above.
    // It shares that one logic board with the view, so both work on the same state.
    auto& flow = object.Add<GameplayStateFlow>(GameplayStateFlow::Parts{
        .tutorialFlow = stage.tutorial.flow,
        .currentLogicBoard = logicBoard,
        .gameplayView = view,
        .levelCompleteAnimation = levelComplete,
        .levelStartAnimation = levelStart,
        .rotateBoardHandAnimation = stage.tutorial.rotateBoardHand,
    });
    return {view, levelStart, flow};
}

MainAnimations& AddTransitions(SceneObject& object, const Stage& stage, LevelStartAnimation& levelStart) {
    // All three animations get this same BoardPosition. The menu one also needs the level start
    // animation, so AddGameplay has to run before this function.
    BoardPosition& boardPosition = stage.board.boardPosition;
    auto& menuToGameplay = object.Add<MainMenuToGameplayAnim>(MainMenuToGameplayAnim::Parts{
        .windowToGameplay = stage.menu.window,
        .mainMenu = stage.menu.root,
        .mainMenuScroll = stage.menu.scroll,
        .gameplayUI = stage.hud.gameplayUI,
        .boardPosition = boardPosition,
        .background = stage.background,
        .levelStartAnimation = levelStart,
    });
    return object.Add<MainAnimations>(MainAnimations::Parts{
        .gameplayPopupAnim = GameplayPopupAnim(boardPosition),
        .mainMenuToGameplayAnim = menuToGameplay,
        .gameplaySkinsShopAnim = {boardPosition, stage.shop.panel},
    });
}

UIController& AddInterfaceRoot(SceneObject& object, const Stage& stage, MainAnimations& transitions,
                               const VisualSetSO& mainMenuVisualSet) {
    // The popups are built while this list is evaluated. The stage's screens are on the canvas by
    // then, so the popups lie over them, the menu included.
    return object.Add<UIController>(UIController::Parts{
        .mainMenuVisualSet = mainMenuVisualSet,
        .mainAnimations = transitions,
        .mainMenu = stage.menu.root,
        .uiColor = object.Add<UIColor>(),
        .boardPosition = stage.board.boardPosition,
        .popupsController = BuildPopupScene(stage.canvas, transitions),
        .elementsVisible = stage.hud.elementsVisible,
        .levelsBar = stage.hud.topPanel.levelsBar,
        .modeAndLevel = stage.hud.topPanel.modeAndLevel,
        .movesBar = stage.hud.topPanel.movesBar,
        .skinsShop = stage.shop.shop,
        .crystalAnimation = stage.board.crystalAnimation,
    });
}

// The board knows nothing of the interface and the services; these are its lines up to them.
void ConnectBoard(const BoardScene& board) {
    board.towersNumbers.isPlayVisible = GameplayStateFlow::IsPlainPlay;
    // The colours are read at each call instead of being stored once, so a change of the
    // interface's colours reaches the numbers too.
    board.towersNumbers.colors = [] {
        return TowersNumbers::Colors{UIColor::towersNumbersColor(), UIColor::towersNumbersOutlineColor()};
    };

    board.boardView.onTowerMoved.Connect(MovesStatistics::OnTowerMoved).Keep();
    board.boardView.onMistake.Connect(MovesStatistics::OnMistake).Keep();
    board.boardRotation.input.onBoardRotated.Connect(MovesStatistics::OnBoardRotated).Keep();
    board.boardRotation.onTopViewFound
        .Connect([] { AchievementsController::Update(AchievementId::ach_discover_top_view); })
        .Keep();
}

// A graphic fainter than this reads as gone.
constexpr float kFaintestShown = 0.02f;

// The boxes on the screen of what is drawn under `object` at present: a picture's rectangle, a text's ink.
void AddShownBoxes(SceneObject& object, float alpha, std::vector<Rect>& boxes) {
    if (!object.active()) return;
    if (const RectTransform* const rect = object.asRect()) {
        // Fades multiply on the way down. `alpha` is a copy, so a group affects what is under it
        // and not its siblings: a group at 0.1 inside another at 0.1 gives 0.01, which is below
        // 0.02 and ends the branch.
        if (const CanvasGroup* const group = rect->ui.group; group && group->enabled()) alpha *= group->alpha;
        if (alpha < kFaintestShown) return;
        // A graphic's own alpha counts for itself alone; its children go on with the groups'
        // product. At 0.18 under a group of 0.1 it comes to 0.018 and gives no box, while a child
        // at full alpha still does.
        if (const Graphic* const graphic = rect->ui.graphic;
            graphic && graphic->enabled() && graphic->alpha() * alpha >= kFaintestShown) {
            const auto* const text = dynamic_cast<const Text*>(graphic);
            // A text's rectangle can be much larger than its letters, so the ink is taken and
            // brought from the rectangle's own space to the world's.
            const Rect box = text ? rect->ToWorld(text->inkRect()) : rect->worldRect();
            if (box.width() > 0 && box.height() > 0 && (!text || !text->text().empty())) boxes.push_back(box);
        }
    }
    // Objects without a rectangle give no box themselves but are walked through as well.
    for (SceneObject* child : object.children()) AddShownBoxes(*child, alpha, boxes);
}

// The tops of the standing towers, on the screen.
std::vector<Rect> TowersTops() {
    std::vector<Rect> tops;
    // Without a camera or a board there are no tops, and the caller gets an empty list.
    const Camera* const camera = Camera::main();
    if (!camera || !BoardView::instance) return tops;
    for (const Handle<TowerView>& tower : BoardView::instance->towers) {
        if (!tower || !tower->object().isActiveInHierarchy()
            || tower->logicTower()->state != TowerState::Stand)
            continue;
        const auto onScreen = [&](float x, float z) {
            // In the tower's own space a cube is one unit high and the foot is at 0, so a tower of
            // 3 cubes has the corners of its top at y = 3, with x and z half a unit either way.
            const float height = static_cast<float>(tower->totalCubes());
            return Vec2(camera->WorldToScreenPoint(tower->object().TransformPoint({x, height, z})));
        };
        // Starts as a box of no size at one corner and grows to take in the other three. All four
        // are needed, since which of them is outermost on the screen changes with the view.
        // Starting from a zero rectangle would stretch the box to the screen's origin.
        Rect top{onScreen(-0.5f, -0.5f), onScreen(-0.5f, -0.5f)};
        for (const Vec2 corner : {Vec2(-0.5f, 0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f)})
            top = top.Including(onScreen(corner.x, corner.y));
        tops.push_back(top);
    }
    return tops;
}

// What the HUD shows in the band of the top panel: the title, the bars and the upper buttons.
AchievementNotice::Surroundings NoticeSurroundings(SceneObject& gameplayUI, const CanvasGroup& topPanel) {
    const bool isPortrait = ScreenOrientationController::isPortrait();
    AchievementNotice::Surroundings around{
        .cornerMargin = Kit::kMargin * (isPortrait ? 1 : Kit::kLandscapeScale),
        .scale = isPortrait ? 1 : Kit::kTopPanelLandscapeScale,
    };
    // With the panel away there is nothing to keep clear of, so only margin and scale are filled
    // in.
    if (!topPanel.object().isActiveInHierarchy()) return around;
    std::vector<Rect> shown;
    AddShownBoxes(gameplayUI, 1, shown);
    // The band is open upwards: a box counts as soon as its top is above the panel's lower edge.
    // With that edge at 1000, a box from 950 to 1010 is kept and one that ends at exactly 1000 is
    // not.
    const float bandBottom = topPanel.rectTransform().worldRect().min.y;
    std::ranges::copy_if(shown, std::back_inserter(around.taken),
                         [bandBottom](const Rect& box) { return box.max.y > bandBottom; });
    // The panel is walked a second time just to learn whether anything in it is visible; the first
    // walk has already gathered its boxes.
    std::vector<Rect> title;
    AddShownBoxes(topPanel.object(), 1, title);
    around.showsTitle = !title.empty();
    // The tops of all standing towers go in, not only those within the band.
    around.spared = TowersTops();
    return around;
}

// The entry point replaces the "#" by the version, and hides the label from ordinary builds.
Text& AddWatermark(RectTransform& canvas) {
    RectTransform& rect = canvas.AddRect("DevelopmentWatermark").Pin(Anchor::Bottom).Size(600, 40);
    rect.setActive(false);
    return rect.Add<Text>("Sound build #", TextStyle{.size = 26}, Kit::kAttentionColor);
}

// Aids for trying the game out and for staging store pictures, over everything else: the frame rate in a
// corner, and a hand over the board's second tower. The entry point shows them when the debug settings ask.
void AddDebugAids(RectTransform& canvas) {
    RectTransform& rate = canvas.AddRect("DebugFPS").Pin(Anchor::BottomLeft, {8, 2}).Size(120, 30);
    rate.setActive(false);
    rate.Add<DebugFPS>(
        rate.Add<Text>("", TextStyle{.size = 24, .alignment = Anchor::Left}, Kit::kAttentionColor));

    // The hand is a point without size, for ScreenshotHandPosition to place. The picture's pivot,
    // 54 units from its left and 141 from its bottom at a size of 150, puts the fingertip on that
    // point.
    RectTransform& hand = canvas.AddRect("ScreenshotHand").Size(0);
    hand.setActive(false);
    hand.Add<ScreenshotHandPosition>();
    RectTransform& picture = hand.AddRect("Picture").Size(150);
    picture.setPivot(kFingertip);
    Kit::Picture(picture, "Hand");
}

}  // namespace

void BuildMainScene(SceneObject& root) {
    // Before anything is built, so that the components made below can already read the settings.
    EntryPoint::LoadSettings();
    SceneObject& system = root.AddChild("System");
    system.Add<ScreenRotator>();
    auto& orientation = system.Add<ScreenOrientationController>();
    system.Add<GlobalPlayer>();
    system.Add<ThreadRouter>();
    system.Add<FrameRateProfiler>();
    system.Add<GravityController>();
    system.Add<Sound>();
    auto& atlases = system.Add<SpriteAtlases>();
    auto& assets = system.Add<VisualAssets>();
    auto& skins = system.Add<SkinController>(assets.visualSets);
    const ServicesScene services = BuildServices(root);

    const Stage stage(root, assets);
    // The stage is a local and gone when this function returns, while the notice asks later. The
    // lambda is therefore bound to the scene's own objects and not to `stage`. It measures anew at
    // each call, as what the HUD shows changes during play.
    services.achievementNotice.surroundings = [&gameplayUI = stage.hud.gameplayUI,
                                               &topPanel = stage.hud.topPanel.group] {
        return NoticeSurroundings(gameplayUI, topPanel);
    };
    const Gameplay gameplay = AddGameplay(root.AddChild("Gameplay"), stage);
    MainAnimations& transitions = AddTransitions(root.AddChild("Transitions"), stage, gameplay.levelStart);
    UIController& ui =
        AddInterfaceRoot(root.AddChild("Interface"), stage, transitions, assets.mainMenuVisualSet);

    // After the popups, so that the aids lie over them. The watermark, made in the EntryPoint's
    // list, comes later still.
    AddDebugAids(stage.canvas);
    ConnectBoard(stage.board);
    // The skin controller was made before there was a flow to call, so its hook is filled in now.
    // The capture names the component and not the local `gameplay`.
    skins.applySkin = [&flow = gameplay.flow] { flow.ApplySkin(); };

    // On the root itself, so that it wakes before everything else.
    root.Add<EntryPoint>(EntryPoint::Parts{
        .mainAnimations = transitions,
        .uiController = ui,
        .spriteAtlases = atlases,
        .gameplayFlow = gameplay.flow,
        .gameplayViewController = gameplay.view,
        .screenOrientationController = orientation,
        .worldSpaceBounds = stage.board.worldBounds,
        .developmentWatermark = AddWatermark(stage.canvas),
        .skinController = skins,
        .visualAssets = assets,
    });
}

}  // namespace lumbrel
