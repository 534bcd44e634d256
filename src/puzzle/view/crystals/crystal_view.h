// One crystal on the board. It turns and bobs in a glow, glints now and then, and notices passing towers.
#pragma once

#include <functional>

#include "engine/scene/scene_object.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class SpriteRenderer;
class TriggerVolume;

class CrystalView final : public Component {
public:
    struct Parts {
        SceneObject& mainModel;
        SpriteRenderer& glow;
        SpriteRenderer& blink;
        TriggerVolume& trigger;
        const SceneObject& cameraTransform;
    };

    explicit CrystalView(const Parts& parts);

    std::function<void(CrystalView&)> onTouchByTower;
    bool gotten = false;
    Vec2i logicPosition{0};

    TriggerVolume& trigger() const { return parts_.trigger; }

    // Makes it a whole, untouched crystal on that cell, whatever it was doing.
    void Place(Vec2i cell);
    // Shrinks away and switches itself off.
    void Vanish();

private:
    void Update() override;
    void FaceCamera();
    void UpdateBlink(float dt);

    const Parts parts_;
    AnimPlayer blinkPlayer_;
    AnimPlayer vanishPlayer_;
    // Degrees. The timer counts the crystal's turn, so that a glint comes with every quarter.
    float crystalAngle_;
    float blinkTimer_;
    float blinkAngle_;
};

}  // namespace lumbrel
