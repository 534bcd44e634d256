// What is on the screen while the game starts: the splash picture and a progress bar.
#pragma once

#include <functional>

namespace lumbrel {

class SceneObject;

// The scene loads the main one with `buildMainScene`, and destroys itself once that is running.
void BuildLoadingScene(SceneObject& root, std::function<void(SceneObject&)> buildMainScene);

}  // namespace lumbrel
