// One tower on the screen. It joins the finger, the motion, the cubes and their colours, which all live on
// its object, and writes every settled move into the logic tower.
#pragma once

#include "puzzle/logic/tower.h"
#include "puzzle/view/towers/tower_view_animation.h"
#include "puzzle/view/towers/tower_view_input.h"

namespace lumbrel {

class TowerViewColorTweens;
class TowerViewCubes;
struct TowerColorsSO;

struct TowerViewParameters {
    TowerPtr tower;
    const TowerColorsSO& mainColors;
    const TowerColorsSO* wrapperColors = nullptr;
    bool isStand = true;
    ITowerViewToBoardViewBridge& board;
};

class TowerView final : public Component {
public:
    // Adds its four companions to the object.
    TowerView(TowerViewInput::Colliders colliders, TowerViewAnimation::Bounce bounce);

    TowerViewAnimation& restAnimation;
    TowerViewInput& input;
    TowerViewCubes& cubes;
    TowerViewColorTweens& colorTweens;

    Vec2i standPosition{0};

    void Init(const TowerViewParameters& parameters);
    // One lying cube, without a logic tower or a board: the editor poses it.
    void InitForLevelEditor(const TowerColorsSO& colors);

    // Null in the editor.
    const TowerPtr& logicTower() const { return logicTower_; }

    int totalCubes() const;
    void SetTotalCubes(int count);
    // The middle of the end that is up while the tower stands.
    Vec3 topFaceWorldPosition() const;

    const TowerColorsSO* mainColors() const { return mainColors_; }
    // Shown in place of the main colours until a tween unwraps the tower; may be null.
    const TowerColorsSO* wrappersColors() const { return wrappersColors_; }
    void ChangeMainColors(const TowerColorsSO& colors);

    // Also stops the motion: a tower caught on its way goes back to where it last settled.
    void DisableInput();
    void EnableInput();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Show(const TowerColorsSO& colors);
    void OnStateChanged(TowerViewAnimation::State state);
    void Settle(TowerState state);

    TowerPtr logicTower_;
    const TowerColorsSO* mainColors_ = nullptr;
    const TowerColorsSO* wrappersColors_ = nullptr;
    ITowerViewToBoardViewBridge* board_ = nullptr;
};

}  // namespace lumbrel
