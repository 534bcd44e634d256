/*
 * Loads the loading scene additively, and hands it the function that builds the main scene.
 */
#include "app/game.h"

#include "app/scenes/loading_scene.h"
#include "app/scenes/main_scene.h"
#include "engine/scene/scene.h"

namespace lumbrel {

void StartGame() {
    Scene::LoadAdditive("LoadingScene", [](SceneObject& root) { BuildLoadingScene(root, BuildMainScene); });
}

}  // namespace lumbrel
