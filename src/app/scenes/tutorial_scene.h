// The tutorial's lines and the two hands that show gestures.
#pragma once

namespace lumbrel {

class BoardViewportRect;
class Camera;
class RectTransform;
class RotateBoardHandAnimation;
class SceneObject;
class TutorialFlow;

struct TutorialScene {
    TutorialFlow& flow;
    RotateBoardHandAnimation& rotateBoardHand;
};

// What the hands point at.
struct TutorialStage {
    const Camera& mainCamera;
    SceneObject& towersContainer;
    const BoardViewportRect& boardRect;
};

TutorialScene BuildTutorialScene(SceneObject& root, RectTransform& canvas, const TutorialStage& stage);

}  // namespace lumbrel
