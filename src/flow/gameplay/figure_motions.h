// How solved towers move: they drop onto the final figure after each sub-level, and at the end of the level
// the figure is shown off and falls out of sight. The interface follows by the phase and the two signals.
#pragma once

#include <functional>

#include "lib/anim/anim.h"

namespace lumbrel {

class BoardRotation;
class BoardView;
class Camera;
class CrystalAnimation;
class FinalFigureController;
class SceneObject;

class FigureMotions {
public:
    enum class TowersAnimState {
        None,
        NewTowersFalling,
        FinalFigureInertion,
        OthersTowersMoving,
        ShowingFigure,
        HidingFigure
    };

    struct Parts {
        BoardView& boardView;
        BoardRotation& boardRotation;
        FinalFigureController& finalFigure;
        CrystalAnimation& crystalAnimation;
        const Camera& mainCamera;
    };

    explicit FigureMotions(const Parts& parts) : parts_(parts) {}

    TowersAnimState towersAnimState = TowersAnimState::None;
    // The figure has begun to rise; it has fallen far enough for the next board to come in.
    bool figureGoingUpSignal = false;
    bool figureGoingDownSignal = false;

    // The board's towers drop onto the figure, which bounces. `onSlowed` is called on each slow frame of
    // that.
    Anim MakeSubLevelAnimation(std::function<void()> onSlowed);
    // A level of one board: its towers alone spring up, turn to the player and drop.
    Anim MakeOneLayerAnimation();
    // A level of several: the figure comes up under the board, takes its towers along and falls back.
    Anim MakeMultiLayerAnimation();
    // No figure: the board itself drops away.
    Anim MakeRaiseModeAnimation();

private:
    // A body on the figure's up axis.
    struct Body {
        float y = 0;
        float speed = 0;
        float targetY = 0;
        int wobbleCounter = 0;  // how often it has turned from rising to sinking

        void Launch(float from, float to, float startSpeed);
        // Pulls towards the target, then loses speed. True when this turns it from rising to sinking.
        bool Spring(float stiffness, float damping, float dt);
    };

    AnimResult StartSubLevel();
    AnimResult DropLayer(float dt);
    void LandLayer();
    AnimResult Settle(float dt);

    AnimResult StartOneLayer();
    AnimResult StepOneLayer(float dt);

    AnimResult StartMultiLayer();
    AnimResult RaiseLayers();
    void TakeBoardOnTop();
    AnimResult ThrowFigure(float dt);

    Anim WithBoardHeld(const Anim& motion) const;
    Anim LevelBoardTilt() const;

    const Parts parts_;
    Body layer_;   // of the sub-level motion
    Body figure_;  // of the two finales
    float xAxisAngle_ = 0;
    float pictureScale_ = 1;
    bool isHided_ = false;
    float yOffset_ = 0;
    float gravity_ = 0;
};

}  // namespace lumbrel
