// The animated background: its layers, the camera that draws them, and the image that shows the result.
#pragma once

namespace lumbrel {

class BackgroundController;
class Camera;
class SceneObject;
class VisualSetsCollectionSO;

// `mainCamera` shows it behind the board. The fog follows `boardTransform`, the object that BoardScale
// scales.
BackgroundController& BuildBackgroundScene(SceneObject& root, Camera& mainCamera,
                                           VisualSetsCollectionSO& visualSets, SceneObject& boardTransform);

}  // namespace lumbrel
