/*
 * Animates solved towers by stepping a small body, a height with a speed, and copying that height
 * to the final figure's containers. Apart from the Raise modes, each motion pairs a start, which
 * prepares the containers and launches the body, with a step run once a frame. towersAnimState
 * selects the branch of the step. The sub-level motion goes from DropLayer through LandLayer to
 * Settle; the finale of several boards goes from RaiseLayers through TakeBoardOnTop to
 * ThrowFigure. The going-up and going-down signals are raised here but not lowered.
 */
#include "flow/gameplay/figure_motions.h"

#include "core/sound/sound.h"
#include "engine/render/camera.h"
#include "lib/anim/anims.h"
#include "lib/transform_extensions.h"
#include "puzzle/view/board/board_rotation.h"
#include "puzzle/view/board/board_rotation_input.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/board/final_figure_controller.h"
#include "puzzle/view/crystals/board_crystals.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "puzzle/view/towers/tower_view.h"
#include "puzzle/view/towers/tower_view_color_tweens.h"
#include "puzzle/view/towers/tower_view_cubes.h"
#include "puzzle/visuals/visual_set_so.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

using Keep = SceneObject::Keep;
using enum AnimResult;

// Heights are in cells, speeds in cells a second and turns in degrees a second.
constexpr float kLayerContact = 0.55f;  // a layer this near to the figure touches it
// Both figure finales complete below this height.
constexpr float kOutOfSightY = -15;
constexpr float kLevellingTime = 0.4f;  // for the board's tilt and turn to come home

namespace SubLevel {
constexpr float kStartY = 0.45f;
constexpr float kStartSpeed = 15;
// Scales the movement but not the speed itself: a launch at 15 moves the layer at 12 cells a
// second.
constexpr float kPace = 0.8f;
constexpr float kFallPull = 40, kFallDamping = 4;
constexpr float kSpeedKeptOnLanding = 0.8f;
constexpr float kBounceStiffness = 120, kFirstBounceDamping = 15, kBounceDamping = 11;
constexpr float kSlowSpeed = 0.2f;
constexpr float kRestSpeed = 0.01f, kRestDistance = 0.01f, kRestRate = 10;
}  // namespace SubLevel

namespace OneLayer {
constexpr float kHeightOverViewCenter = 3;
constexpr float kStartSpeed = 10;
constexpr float kPace = 0.7f;
constexpr float kStiffness = 28, kFirstDamping = 3.2f, kDamping = 1;
constexpr int kWobbles = 2;
constexpr float kDropKick = 10, kGravity = 100;
constexpr float kStartPitch = -25, kEndPitch = -10, kRoll = 25, kSpin = 30;
// Passed in this order on the way down: the fade at -8, the going-down signal at -10, the end at
// kOutOfSightY.
constexpr float kFadeY = -8, kGoneY = -10;
constexpr float kUnwrapDelay = 0.1f, kHoldTime = 2.4f;
constexpr float kShrinkRate = 2;
}  // namespace OneLayer

namespace MultiLayer {
constexpr float kAimY = 3.5f;
constexpr float kStartSpeed = 30;
// The rise uses 5. After contact gravity starts at 65 and gains 40 a second, so it would meet the
// cap of 125 after 1.5 seconds.
constexpr float kRiseGravity = 5, kThrowGravity = 65, kGravityGrowth = 40, kMaxGravity = 125;
constexpr float kSpeedLostOnContact = 3.5f;
constexpr float kTerminalSpeed = -35, kBrakeRate = 5;
constexpr float kSpin = 50;
constexpr float kGoneY = -4;
constexpr float kHoldTime = 1.2f;
}  // namespace MultiLayer

void PlaceAtHeight(SceneObject& container, float y) {
    container.setLocalPosition(kUp * y);
}

// Each child of the container must carry TowerViewColorTweens, because the result of Get is used
// directly.
void PlayOnTowers(const SceneObject& container, void (TowerViewColorTweens::*tween)()) {
    for (const SceneObject* tower : container.children()) (tower->Get<TowerViewColorTweens>()->*tween)();
}

// The scale, 1 at most, at which a layer of lying towers stays on the screen however it spins.
float ScaleToSpinOnScreen(const SceneObject& layer, const Camera& camera) {
    constexpr float kCubeCorner = 0.4f;  // cells past the middle of a tower's end
    float radius = 0;
    for (const SceneObject* tower : layer.children()) {
        // Both ends of a tower are measured from the layer's origin, the point it spins about, so
        // the radius holds for each angle of the spin.
        const Vec3 top = layer.InverseTransformPoint(tower->Get<TowerView>()->topFaceWorldPosition());
        radius = std::max({radius, glm::length(top), glm::length(tower->localPosition())});
    }
    // The shorter half of the view is the limit. With a size of 10 and an aspect of 0.5 the room
    // is 5; a radius of 7.6 plus the corner makes 8, so at world scale 1 the result is 0.625. A
    // radius of 4 would give more than 1 and is capped.
    const float room = camera.orthographicSize * std::min(camera.aspect(), 1.0f);
    return std::min(room / ((radius + kCubeCorner) * layer.worldScale().x), 1.0f);
}

}  // namespace

// Replaces the whole body, so wobbleCounter starts again from 0. The speed is given as a magnitude
// and gets its sign from the direction: from 0.45 to -1 at 15 becomes -15.
void FigureMotions::Body::Launch(float from, float to, float startSpeed) {
    *this = {.y = from, .speed = Sign(to - from) * startSpeed, .targetY = to};
}

// Changes the speed alone; the caller has already moved y with its own pace. With y 0, target 1,
// speed 0, stiffness 120, damping 15 and dt 0.02, the pull adds 2.4 and the damping then takes 30
// percent, leaving 1.68.
bool FigureMotions::Body::Spring(float stiffness, float damping, float dt) {
    const bool wasRising = speed > 0;
    speed = Lerp(speed + (targetY - y) * stiffness * dt, 0, damping * dt);
    const bool turned = wasRising && speed <= 0;
    wobbleCounter += turned;
    return turned;
}

// ---- After a sub-level

Anim FigureMotions::MakeSubLevelAnimation(std::function<void()> onSlowed) {
    // The layer moves first, then the phase decides how its speed changes. The falling phase
    // returns before the slow test, so onSlowed belongs to the bounce. The speed is also low at
    // the turning points of the bounce, so onSlowed can come well before the rest and must bear
    // repeated calls.
    const auto step = [this, onSlowed = std::move(onSlowed)](float dt) {
        layer_.y += layer_.speed * dt * SubLevel::kPace;
        if (towersAnimState == TowersAnimState::NewTowersFalling) return DropLayer(dt);
        if (std::abs(layer_.speed) < SubLevel::kSlowSpeed) onSlowed();
        return Settle(dt);
    };
    return Anims::Make([this] { return StartSubLevel(); }, step);
}

AnimResult FigureMotions::StartSubLevel() {
    FinalFigureController& figure = parts_.finalFigure;
    parts_.boardView.crystals.Clear();
    ++figure.numLayers;

    // The container takes its start height before it adopts the towers. Keep::WorldPose then
    // leaves them where the player sees them; moving it afterwards would make them jump. The body
    // is launched from the same kStartY for the same reason.
    PlaceAtHeight(figure.upperTowersCont, SubLevel::kStartY);
    for (const auto& tower : parts_.boardView.towers) {
        tower->object().SetParent(figure.upperTowersCont, Keep::WorldPose);
        tower->cubes.SetFinalFigureMaterial();
        tower->colorTweens.PlayFinalFigureColorTween(figure.visualSet->data.finalFigureColor);
    }
    // Comes after the loop, which still needs the board's list of towers.
    parts_.boardView.UnlinkTowers();

    figure.towersCont.setLocalPosition(figure.defaultTowersPosition);
    layer_.Launch(SubLevel::kStartY, figure.defaultTowersPosition.y, SubLevel::kStartSpeed);
    towersAnimState = TowersAnimState::NewTowersFalling;
    return Active;
}

// Unlike Body::Spring, this damps the old speed first and then adds the full pull. At y 0.45 with
// target -1, speed -15 and dt 0.02, the damping gives -13.8 and the pull -1.16, so the layer falls
// at -14.96. It counts as landed within 0.55 above the target.
AnimResult FigureMotions::DropLayer(float dt) {
    using namespace SubLevel;
    layer_.speed = Lerp(layer_.speed, 0, kFallDamping * dt) + (layer_.targetY - layer_.y) * kFallPull * dt;
    PlaceAtHeight(parts_.finalFigure.upperTowersCont, layer_.y);
    if (layer_.y <= layer_.targetY + kLayerContact) LandLayer();
    return Active;
}

void FigureMotions::LandLayer() {
    FinalFigureController& figure = parts_.finalFigure;
    // The newest layer of the figure sits at local height 0 and the older ones below it, so all of
    // them sink one cell to make room.
    for (SceneObject* tower : figure.otherTowersCont.children()) {
        tower->setLocalPosition(tower->localPosition() - kUp);
    }
    // SetParent takes the tower out of this list, so the loop keeps taking the front one instead
    // of iterating over children that change. LocalPose keeps each tower's place in the layer, and
    // its height is then set to 0.
    while (!figure.upperTowersCont.children().empty()) {
        SceneObject& tower = *figure.upperTowersCont.children().front();
        tower.SetParent(figure.otherTowersCont, Keep::LocalPose);
        TransformExtensions::SetLocalY(tower, 0);
    }
    // From here layer_ drives the whole figure instead of the falling layer. It keeps its height
    // and 0.8 of its speed, and that is what makes the figure bounce.
    PlaceAtHeight(figure.towersCont, layer_.y);
    towersAnimState = TowersAnimState::FinalFigureInertion;
    layer_.speed *= SubLevel::kSpeedKeptOnLanding;
    Sound::Play(SoundType::level_complete_sublevel, 1, 1);
}

// Bounces on the spring until the speed is almost gone, then closes the remaining gap by
// interpolation and completes within 0.01 of the target. The damping is 15 until the first turn
// from rising to sinking and 11 afterwards.
AnimResult FigureMotions::Settle(float dt) {
    using namespace SubLevel;
    if (std::abs(layer_.speed) < kRestSpeed) {
        layer_.y = Lerp(layer_.y, layer_.targetY, kRestRate * dt);
        if (std::abs(layer_.y - layer_.targetY) < kRestDistance) return Completed;
    } else {
        layer_.Spring(kBounceStiffness, layer_.wobbleCounter == 0 ? kFirstBounceDamping : kBounceDamping, dt);
    }
    PlaceAtHeight(parts_.finalFigure.towersCont, layer_.y);
    return Active;
}

// ---- The finale of a level of one board

Anim FigureMotions::MakeOneLayerAnimation() {
    BoardRotation& rotation = parts_.boardRotation;
    const Anim turnHome = Anims::AngleTween([&rotation] { return rotation.yAxisAngle(); }, 0,
                                            [&rotation](float angle) {
                                                rotation.setYAxisAngle(angle);
                                                // The input keeps an angle of its own. It follows
                                                // the tween so that both agree when the finger gets
                                                // the board back.
                                                rotation.input.yAxisAngle = angle;
                                            });
    const Anim unwrap = Anims::Call([this] {
        PlayOnTowers(parts_.finalFigure.upperTowersCont, &TowerViewColorTweens::PlayWrapperToMainColorsTween);
    });
    // Three tracks run side by side: the board is held for 0.4 seconds of levelling plus 2.4 of
    // pause, the colours unwrap after 0.1, and the body is stepped frame by frame.
    return WithBoardHeld(LevelBoardTilt() * turnHome.SetDuration(kLevellingTime)
                         + Anims::Pause(OneLayer::kHoldTime))
           * (Anims::Pause(OneLayer::kUnwrapDelay) + unwrap)
           * Anims::Make([this] { return StartOneLayer(); }, [this](float dt) { return StepOneLayer(dt); });
}

AnimResult FigureMotions::StartOneLayer() {
    FinalFigureController& figure = parts_.finalFigure;
    parts_.boardView.crystals.Clear();

    // Both containers are in place before they adopt the towers, so the towers do not move on the
    // screen and the figure rises from where the board stood.
    figure.towersCont.setLocalPosition(parts_.boardView.object().localPosition());
    PlaceAtHeight(figure.upperTowersCont, 0);
    for (const auto& tower : parts_.boardView.towers)
        tower->object().SetParent(figure.upperTowersCont, Keep::WorldPose);
    parts_.boardView.UnlinkTowers();

    // The ray through the middle of the screen is met with the upright plane through the origin,
    // which gives the height the player looks at. The spring's target lies 3 cells above it.
    const Vec3 viewCenter = Plane{-kForward}.Meet(parts_.mainCamera.ViewportPointToRay({0.5f, 0.5f}));
    figure_.Launch(figure.towersCont.localPosition().y, viewCenter.y + OneLayer::kHeightOverViewCenter,
                   OneLayer::kStartSpeed);
    towersAnimState = TowersAnimState::ShowingFigure;
    figureGoingUpSignal = true;
    Sound::Play(SoundType::level_complete_image, 1, 1);
    isHided_ = false;
    // Measured after the towers have been adopted, since it reads the children of this container.
    pictureScale_ = ScaleToSpinOnScreen(figure.upperTowersCont, parts_.mainCamera);
    xAxisAngle_ = OneLayer::kStartPitch;
    return Active;
}

AnimResult FigureMotions::StepOneLayer(float dt) {
    using namespace OneLayer;
    figure_.y += figure_.speed * dt * kPace;
    // While showing, the spring swings the figure about its target, and the second turn downwards
    // starts the drop. Spring stands left of && because it has to run on each showing frame, not
    // just when the count is right. Once hiding, gravity alone changes the speed.
    if (towersAnimState != TowersAnimState::ShowingFigure) {
        figure_.speed -= kGravity * dt;
    } else if (figure_.Spring(kStiffness, figure_.wobbleCounter == 0 ? kFirstDamping : kDamping, dt)
               && figure_.wobbleCounter == kWobbles) {
        towersAnimState = TowersAnimState::HidingFigure;
        figure_.speed -= kDropKick;
    }

    FinalFigureController& figure = parts_.finalFigure;
    // The tilt goes to the outer container and the spin to the inner one, so neither overwrites
    // the other. The target pitch itself drifts from -25 to -10, which makes the figure keep
    // turning gently. Interpolating by dt closes about 63 percent of a gap in a second.
    figure.towersCont.setLocalRotation(
        Lerp(figure.towersCont.localRotation(), Euler({xAxisAngle_, 0, kRoll}), dt));
    xAxisAngle_ = Lerp(xAxisAngle_, kEndPitch, dt);
    PlaceAtHeight(figure.towersCont, figure_.y);
    SceneObject& picture = figure.upperTowersCont;
    picture.Rotate(kUp, kSpin * dt);
    picture.setLocalScale(Lerp(picture.localScale(), Vec3(pictureScale_), kShrinkRate * dt));

    // The exchange is reached only below kFadeY, so the flag flips on the first such frame and the
    // block runs once per launch. StartOneLayer clears the flag.
    if (figure_.y < kFadeY && !std::exchange(isHided_, true)) {
        PlayOnTowers(figure.upperTowersCont, &TowerViewColorTweens::PlayHideTween);
        parts_.crystalAnimation.CollectBonusParticles();
        UIController::instance->ShowSkinsButtonAfterBonusLevel();
    }
    // Raised while the figure still has 5 cells to fall, so the next board need not wait for the
    // end.
    if (figure_.y < kGoneY) figureGoingDownSignal = true;
    return figure_.y < kOutOfSightY ? Completed : Active;
}

// ---- The finale of a level of several boards

Anim FigureMotions::MakeMultiLayerAnimation() {
    // Height and gravity are handled alike in both phases; what differs is gravity_, which
    // TakeBoardOnTop raises from 5 to 65.
    const auto step = [this](float dt) {
        figure_.y += figure_.speed * dt;
        figure_.speed -= gravity_ * dt;
        return towersAnimState == TowersAnimState::OthersTowersMoving ? RaiseLayers() : ThrowFigure(dt);
    };
    return WithBoardHeld(LevelBoardTilt() * Anims::Pause(MultiLayer::kHoldTime))
           * Anims::Make([this] { return StartMultiLayer(); }, step);
}

AnimResult FigureMotions::StartMultiLayer() {
    FinalFigureController& figure = parts_.finalFigure;
    parts_.boardView.crystals.Clear();
    // Already counts the board's own layer, which joins the figure later, in TakeBoardOnTop.
    ++figure.numLayers;

    figure.towersCont.setLocalPosition(figure.defaultTowersPosition);
    // kAimY serves here just to give the launch its direction: this motion has no spring, so
    // targetY is not read.
    figure_.Launch(figure.defaultTowersPosition.y, MultiLayer::kAimY, MultiLayer::kStartSpeed);
    yOffset_ = 0;
    gravity_ = MultiLayer::kRiseGravity;
    towersAnimState = TowersAnimState::OthersTowersMoving;
    PlayOnTowers(figure.otherTowersCont, &TowerViewColorTweens::PlayNormalColorTween);
    return Active;
}

AnimResult FigureMotions::RaiseLayers() {
    // Contact must be handled before the figure is placed. TakeBoardOnTop shifts the layers and
    // sets yOffset_, and the next line applies the opposite shift in the same frame; in the other
    // order the figure would jump for one frame.
    if (figure_.y >= -kLayerContact) TakeBoardOnTop();
    PlaceAtHeight(parts_.finalFigure.towersCont, figure_.y + yOffset_);
    return Active;
}

void FigureMotions::TakeBoardOnTop() {
    FinalFigureController& figure = parts_.finalFigure;
    SceneObject& layers = figure.otherTowersCont;
    for (const auto& tower : parts_.boardView.towers) {
        tower->object().SetParent(layers, Keep::WorldPose);
        // The figure's former top layer is at 0, so the board's layer goes one cell above it.
        TransformExtensions::SetLocalY(tower->object(), 1);
        tower->cubes.SetFinalFigureMaterial();
    }
    // From here on the figure turns about its middle.
    yOffset_ = 1 - 0.5f * static_cast<float>(figure.numLayers);
    // The layers shift one way and the container the other, so nothing moves on the screen. With 4
    // layers yOffset_ is -1: the layers go up by 1 and the container is placed 1 lower.
    layers.setLocalPosition(layers.localPosition() - kUp * yOffset_);
    parts_.boardView.UnlinkTowers();

    gravity_ = MultiLayer::kThrowGravity;
    figure_.speed -= MultiLayer::kSpeedLostOnContact;
    towersAnimState = TowersAnimState::HidingFigure;
    figureGoingUpSignal = true;
    Sound::Play(SoundType::level_complete_full, 1, 1);
    // The board's towers are children by now, so the blend and the tween cover the whole figure.
    for (const SceneObject* tower : layers.children())
        tower->Get<TowerViewCubes>()->SetSolidBlendColor(kWhite, 0);
    PlayOnTowers(layers, &TowerViewColorTweens::PlayFinalTween);
}

AnimResult FigureMotions::ThrowFigure(float dt) {
    using namespace MultiLayer;
    SceneObject& figure = parts_.finalFigure.towersCont;
    figure.Rotate(kUp, kSpin * dt);
    gravity_ = std::min(gravity_ + kGravityGrowth * dt, kMaxGravity);
    // A soft limit: each frame gives back part of the excess. At -45 with dt 0.02 the speed
    // becomes -44.
    if (figure_.speed < kTerminalSpeed) figure_.speed = Lerp(figure_.speed, kTerminalSpeed, kBrakeRate * dt);

    if (figure_.y < kGoneY) figureGoingDownSignal = true;
    if (figure_.y < kOutOfSightY) return Completed;
    PlaceAtHeight(figure, figure_.y + yOffset_);
    return Active;
}

// ---- The finale of the Raise modes

Anim FigureMotions::MakeRaiseModeAnimation() {
    // The going-down signal comes at 0.25 seconds, shortly before the drop of 0.3 ends. The board
    // returns to height 0 after it has faded out.
    constexpr float kDropTime = 0.3f, kDropDepth = 5, kSignalDelay = 0.25f;
    const Anim signalStart = Anims::Call([this] {
        towersAnimState = TowersAnimState::NewTowersFalling;
        figureGoingUpSignal = true;
    });
    const Anim signalGone = Anims::Call([this] {
        towersAnimState = TowersAnimState::HidingFigure;
        figureGoingDownSignal = true;
    });
    BoardView& board = parts_.boardView;
    return (signalStart + Anims::Pause(kSignalDelay) + signalGone)
               * board.OpacityAnim(0).SetDuration(kDropTime)
               * Anims::LocalY(board, -kDropDepth).SetDuration(kDropTime).SetEase(Easing::Linear)
           + Anims::LocalY(board, 0);
}

// The finger cannot turn the board meanwhile. A menu that has taken the board since keeps it.
Anim FigureMotions::WithBoardHeld(const Anim& motion) const {
    using Mode = BoardRotation::Mode;
    Mode& mode = parts_.boardRotation.mode;
    const auto change = [&mode](Mode from, Mode to) {
        // The mode is compared when the call runs, not when the Anim is built, so a change made in
        // between is respected.
        return Anims::Call([&mode, from, to] {
            if (mode == from) mode = to;
        });
    };
    return change(Mode::Input, Mode::Animation) + motion + change(Mode::Animation, Mode::Input);
}

Anim FigureMotions::LevelBoardTilt() const {
    BoardRotation& rotation = parts_.boardRotation;
    return Anims::FloatTween([&rotation] { return rotation.xAxisAngle(); }, BoardRotation::DefaultXAxisAngle,
                             [&rotation](float angle) { rotation.setXAxisAngle(angle); })
        .SetDuration(kLevellingTime);
}

}  // namespace lumbrel
