// The 3D half of the game: the camera and its light, the board with its final figure, the crystals'
// particles, and the two canvases that frame, turn and label the board.
#pragma once

namespace lumbrel {

class BoardPosition;
class BoardRotation;
class BoardScale;
class BoardView;
class BoardViewportRect;
class Camera;
class CrystalAnimation;
class FinalFigureController;
class RectTransform;
class SceneObject;
class TowersLight;
class TowersNumbers;
class WorldSpaceBounds;
struct TowerColorsCollectionSO;

struct BoardScene {
    Camera& mainCamera;
    WorldSpaceBounds& worldBounds;
    TowersLight& towersLight;
    // Switching its object off hides the board and the figure.
    BoardPosition& boardPosition;
    BoardRotation& boardRotation;
    BoardScale& boardScale;
    BoardView& boardView;
    BoardViewportRect& boardRect;
    // The board's room in play, on the screen.
    const RectTransform& gameplayFrame;
    FinalFigureController& finalFigure;
    CrystalAnimation& crystalAnimation;
    // On an overlay canvas of order 0, under the interface.
    TowersNumbers& towersNumbers;
};

BoardScene BuildBoardScene(SceneObject& root, const TowerColorsCollectionSO& towerColors);

}  // namespace lumbrel
