/*
 * Builds the board's whole scene tree in one pass and hands back references to the components that
 * drive it. The camera and the canvas for the finger come first, because the markers, the crystals
 * and the board's rectangle are built on them. The board itself is a chain of nested objects, so
 * that its place, tilt, size and turn sit on separate transforms and do not overwrite one another.
 * Components on the outer links that need the inner ones are added last, when the result is put
 * together.
 */
#include "app/scenes/board_scene.h"

#include "app/scenes/board_templates.h"
#include "app/scenes/scene_kit.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "puzzle/levels/hints_and_crystals_controller.h"
#include "puzzle/view/board/board_position.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_scale.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/board/board_viewport_rect.h"
#include "puzzle/view/board/border.h"
#include "puzzle/view/board/camera_fitter.h"
#include "puzzle/view/board/final_figure_controller.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "puzzle/view/towers/towers_light.h"
#include "puzzle/view/towers/towers_numbers.h"
#include "puzzle/view/towers/towers_raycaster.h"
#include "ui/layout/orientation_layout.h"
#include "ui/shop/shop_card_layout.h"
#include "ui/widgets/empty_interactive.h"

namespace lumbrel {
namespace {

// ---- In the world

constexpr float kCameraDistance = 30;
constexpr CameraFitter::Settings kViewSize{.minSceneWidth = 7.4f, .landscapeCameraSize = 4.6f};
// Cells under the board.
constexpr float kFigureDepth = 5;

// ---- On the screen

// Heights of the middle of the board's floor, as shares of the screen's.
constexpr float kGameplayHeight = 0.41f, kLandscapeGameplayHeight = 0.375f;
constexpr float kShopHeight = 0.66f, kMainMenuHeight = 0.9f;
// What the HUD leaves free, in reference units. The strip at the bottom is where a turn of the board starts.
constexpr Margins kPortraitRoom{.left = 24, .right = 24, .top = 290, .bottom = 200};
constexpr Margins kLandscapeRoom{.left = 300, .right = 300, .top = 350, .bottom = 160};
// Between the shop's card and the top of the screen; in landscape beside the card, nearly as high as the
// screen.
constexpr Vec2 kShopRoomMin{0.03f, 0.5f}, kShopRoomMax{0.97f, 0.95f};
// A range on the screen's height, not a point: x is the lower end and y the upper.
constexpr Vec2 kLandscapeShopRoomY{0.06f, 0.94f};
constexpr float kLandscapeShopHeight = 0.42f;

// Under the background's canvases too, since it draws nothing.
constexpr int kSurfaceOrder = -10;

Camera& AddCamera(SceneObject& root) {
    using namespace BoardTemplates;
    SceneObject& object = root.AddChild("MainCamera");
    object.setLocalRotation(AngleAxis(kCameraPitch, kRight));
    // The camera backs away along its own line of sight, so the root's origin stays in the middle
    // of the view. The rotation has to be set first, because forward() follows from it. With a
    // pitch of 35 and a distance of 30 the camera ends about 17.2 up and 24.6 back.
    object.setLocalPosition(-kCameraDistance * object.forward());

    auto& camera = object.Add<Camera>();
    object.Add<CameraFitter>(camera, kViewSize);
    // The layers are numbers but the raycaster takes bit masks, so layers 8, 9 and 10 become 256,
    // 512 and 1024. They go from the tightest box to the widest.
    object.Add<TowersRaycaster>(
        camera, TowersRaycaster::Masks{1u << kTowerLayer, 1u << kNearTowerLayer, 1u << kReachLayer});
    return camera;
}

// A backdrop, so that it gets only the presses that miss both the interface and the towers.
RectTransform& AddSurfaceCanvas(SceneObject& root, const Camera& camera) {
    RectTransform& rect = root.AddRect("BoardSurface");
    rect.Add<CanvasOrientation>(
        rect.Add<Canvas>(Canvas::Settings{.camera = &camera, .order = kSurfaceOrder}));
    return rect;
}

// Lays out empty rects that mark places and draw nothing. The result refers to rects held by the
// canvas, so it must not be used after the canvas is gone.
BoardMarkers AddMarkers(RectTransform& canvas) {
    // Equal lower and upper anchors make a rect without size that keeps to a share of the canvas.
    // Shares outside 0 to 1 lie off the screen: x = 1.5 is half a screen past the right edge, x =
    // -0.5 half a screen past the left.
    const auto point = [&canvas](std::string name, float x, float y) -> RectTransform& {
        return canvas.AddRect(std::move(name)).Span({x, y}, {x, y});
    };
    RectTransform& gameplayFrame = canvas.AddRect("GameplayFrame").Fill(kPortraitRoom);
    gameplayFrame.Add<LandscapeTransform>(canvas.AddRect("LandscapeFrame").Fill(kLandscapeRoom));
    RectTransform& gameplay = point("GameplayPosition", 0.5f, kGameplayHeight);
    gameplay.Add<LandscapeTransform>(point("LandscapePosition", 0.5f, kLandscapeGameplayHeight));
    RectTransform& shop = point("SkinsShopPosition", 0.5f, kShopHeight);
    // One number fills both ends of the range, which makes it a single height, while the shop's
    // frame below passes a real range.
    shop.Add<BesideShopCard>(Vec2(kLandscapeShopHeight), gameplayFrame);
    RectTransform& shopFrame = canvas.AddRect("SkinsShopFrame").Span(kShopRoomMin, kShopRoomMax);
    shopFrame.Add<BesideShopCard>(kLandscapeShopRoomY, gameplayFrame);
    return {.currentPosition = point("BoardAnchor", 0.5f, kGameplayHeight),
            .mainMenuPosition_Y = point("MainMenuPosition", 0.5f, kMainMenuHeight),
            .skinsShopPosition_Y = shop,
            .gameplayPosition_Y = gameplay,
            .gameplayHalfPosition_Y = point("HideDownMirror", 0.5f, 1.5f),
            .hideRightPosition_X = point("HideRightPosition", 1.5f, kGameplayHeight),
            .hideLeftPosition_X = point("HideLeftPosition", -0.5f, kGameplayHeight),
            .gameplayFrameRect = gameplayFrame,
            .skinsShopFrameRect = shopFrame};
}

FinalFigureController& AddFinalFigure(SceneObject& turn) {
    SceneObject& figure = turn.AddChild("FinalFigure");
    // The offset is local to the turning object, so it shrinks and grows with the board: at a
    // scale of 0.5 the figure is 2.5 units down, not 5.
    figure.setLocalPosition(-kUp * kFigureDepth);
    SceneObject& upperLayer = figure.AddChild("UpperLayer");
    return figure.Add<FinalFigureController>(figure, upperLayer, figure.AddChild("OtherLayers"));
}

}  // namespace

BoardScene BuildBoardScene(SceneObject& root, const TowerColorsCollectionSO& towerColors) {
    Camera& camera = AddCamera(root);
    auto& worldBounds = camera.object().Add<WorldSpaceBounds>(camera);
    RectTransform& surface = AddSurfaceCanvas(root, camera);
    const BoardMarkers markers = AddMarkers(surface);

    // The copies of this struct share the same materials. The particles and the crystals must get
    // the same set, or a new colour for the crystals would not reach their shards.
    const CrystalMaterials materials = BoardTemplates::MakeCrystalMaterials();
    SceneObject& sparks = root.AddChild("CrystalParticles");
    auto& crystalAnimation = sparks.Add<CrystalAnimation>(camera, sparks.Add<HintsAndCrystalsController>(),
                                                          BoardTemplates::Particle(materials));

    // The nesting order matters. The tilt is outside the turn, so the board leans the same way to
    // the camera however far it is turned. The final figure hangs from the turn, beside the view,
    // so it can stay when the view is hidden.
    SceneObject& place = root.AddChild("BoardPosition");
    SceneObject& tilt = place.AddChild("BoardTilt");
    SceneObject& size = tilt.AddChild("BoardScale");
    SceneObject& turn = size.AddChild("BoardTurn");
    SceneObject& view = turn.AddChild("BoardView");
    SceneObject& centring = view.AddChild("Centring");

    // Each needs the one before: the finger must miss the outline, and the tiles follow the tilt.
    auto& border = centring.AddChild("Outline").Add<Border>(BoardTemplates::OutlineLoop);
    SceneObject& towers = centring.AddChild("Towers");
    auto& boardRect = view.Add<BoardViewportRect>(camera, border, towers);
    RectTransform& turnSurface = surface.AddRect("TurnSurface").Fill();
    turnSurface.Add<EmptyInteractive>();
    // The input sits on the canvas and the rotation on the tilt, which also gets the turn, so one
    // component has both angles in hand.
    auto& rotation = tilt.Add<BoardRotation>(turnSurface.Add<BoardRotationInput>(boardRect), turn);

    // Tile and Crystal are called here because they return builders that hold shared materials.
    // Tower holds nothing and is passed as a plain function.
    auto& boardView = view.Add<BoardView>(BoardView::Parts{
        .boardTiles = centring.AddChild("Tiles").Add<BoardTiles>(rotation, BoardTemplates::Tile()),
        .border = border,
        .crystals =
            centring.AddChild("Crystals")
                .Add<BoardCrystals>(BoardTemplates::Crystal(materials, camera), materials, crystalAnimation),
        .centeringContainer = centring,
        .towersContainer = towers,
        .allTowerColors = towerColors,
        .towerTemplate = BoardTemplates::Tower});

    SceneObject& light = root.AddChild("Light");
    light.setLocalRotation(Euler(TowersLight::kUsualAngles));
    light.Add<DirectionalLight>();

    // The braces run in the order written. BoardScale and BoardPosition sit on outer objects but
    // take parts made further in, so they cannot be added where those objects are created.
    return {.mainCamera = camera,
            .worldBounds = worldBounds,
            .towersLight = light.Add<TowersLight>(light, rotation),
            .boardPosition = place.Add<BoardPosition>(camera, markers, rotation),
            .boardRotation = rotation,
            .boardScale = size.Add<BoardScale>(markers, boardRect, boardView),
            .boardView = boardView,
            .boardRect = boardRect,
            .gameplayFrame = markers.gameplayFrameRect,
            .finalFigure = AddFinalFigure(turn),
            .crystalAnimation = crystalAnimation,
            .towersNumbers = Kit::AddCanvas(root, "TowersNumbers", 0)
                                 .Add<TowersNumbers>(TowersNumbers::Parts{camera, rotation, boardView,
                                                                          BoardTemplates::HeightLabel})};
}

}  // namespace lumbrel
