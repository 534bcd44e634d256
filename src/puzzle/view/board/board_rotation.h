// How the board faces the camera: its turn about its own vertical, and its tilt between the three views.
// Angles are degrees. Add it to the object that tilts.
#pragma once

#include <optional>

#include "core/camera_view_type.h"
#include "engine/scene/scene_object.h"
#include "puzzle/view/board/board_rotation_input.h"

namespace lumbrel {

class BoardRotation final : public Component {
public:
    static inline BoardRotation* instance = nullptr;

    // Who drives the angles: an animation, a slow endless turn, or the finger.
    enum class Mode { Animation, Presentation, Input };

    static constexpr float MiddleViewXAxisAngle = 19;
    static constexpr float TopViewXAxisAngle = 45;
    static constexpr float MinXAxisAngle = -5;
    static constexpr float SnapXAxisDelta = 6;

    // The lowest view of the present mode.
    static float DefaultXAxisAngle();

    BoardRotation(BoardRotationInput& finger, SceneObject& mainRotationContainer);

    BoardRotationInput& input;
    Mode mode = Mode::Input;
    float presentationSpeed = 5;  // a second
    float targetAngleOffset = 0;
    // The turn to go back to after a presentation.
    float savedYAxisAngle = 0;

    // Raised in every frame in which the finger pulls hard at a locked view.
    Signal<> onAttemptToChangedLockedView;
    // The player reached the top view for the first time.
    Signal<> onTopViewFound;

    // The tilt.
    float xAxisAngle() const { return xAxisAngle_; }
    void setXAxisAngle(float angle);
    // 0 in the default view, 1 in the top view.
    float xAxisAnglePercent() const;

    // The turn. At 0 the board is seen corner-on.
    float yAxisAngle() const { return yAxisAngle_; }
    void setYAxisAngle(float angle);

    // Sends the board back to turn 0.
    void ResetInputAngle(bool immidiate);
    // Puts it in the chosen view at once.
    void ResetXAxisAngle();

    void DisableInput() { input.setEnabled(false); }
    void EnableInput() { input.setEnabled(true); }

private:
    void Update() override;
    void FollowTurn(float dt);
    void FollowTiltDrag(float dt);
    void SaveChosenView();
    void SettleTilt(float dt);

    SceneObject& mainRotationContainer_;
    float xAxisAngle_ = 0;
    float yAxisAngle_ = 0;
    // Set while a drag in play lasts.
    std::optional<CameraViewType> viewBeforeDrag_;
};

}  // namespace lumbrel
