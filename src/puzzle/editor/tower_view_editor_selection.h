// Shows that a tower is the editor's selected one.
#pragma once

#include "puzzle/view/towers/tower_view_cubes.h"

namespace lumbrel {

class TowerViewEditorSelection final : public Component {
public:
    static constexpr float kWhiteShare = 0.5f;

    explicit TowerViewEditorSelection(TowerViewCubes& cubes) : cubes_(cubes) {}

    void Select() {
        cubes_.SetSolidBlendColor(kWhite, kWhiteShare);
        cubes_.setBlendFactor(kWhiteShare);
    }

    void Unselect() { cubes_.setBlendFactor(0); }

private:
    TowerViewCubes& cubes_;
};

}  // namespace lumbrel
