// The whole game as one scene: every part is built here, and the floors are connected to each other.
#pragma once

namespace lumbrel {

class SceneObject;

void BuildMainScene(SceneObject& root);

}  // namespace lumbrel
