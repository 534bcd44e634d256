// Aims the light that shades the towers. Each visual set chooses its direction; it follows the board's tilt
// and, if the set asks, its turn.
#pragma once

#include "engine/scene/scene_object.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class BoardRotation;
struct VisualSetSO;

class TowersLight final : public Component {
public:
    // Euler angles, for the scenes to start the light at: tops bright, left faces lit, right faces in the
    // shade.
    static constexpr Vec3 kUsualAngles{60, 52, 0};

    // The light's rotation at this moment is the one for sets that name none.
    TowersLight(SceneObject& lightTransform, const BoardRotation& board);

    void SetLight(const VisualSetSO& visualSet, bool immidiate);

private:
    void LateUpdate() override;
    void Aim();

    SceneObject& lightTransform_;
    const BoardRotation& board_;
    const Quat defaultRotation_;
    Quat currentRotation_;
    bool rotateWithBoard_ = false;
    AnimPlayer player_;
};

}  // namespace lumbrel
