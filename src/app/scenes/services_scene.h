// The outside services: the stand-ins that answer for them, and the stand-ins' screens.
#pragma once

namespace lumbrel {

class AchievementNotice;
class SceneObject;

struct ServicesScene {
    AchievementNotice& achievementNotice;
};

// The screens have a canvas of their own, over the game's.
ServicesScene BuildServices(SceneObject& root);

}  // namespace lumbrel
