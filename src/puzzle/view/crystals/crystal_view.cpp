/*
 * Turns and bobs one crystal, glints at set angles, and shrinks it away once it is taken. Its two
 * animations are stepped by hand from Update, so they move only while the object is active. The
 * views are reused: Place must undo whatever Vanish left behind. The trigger only reports a touch;
 * setting `gotten` and calling Vanish is left to the listener.
 */
#include "puzzle/view/crystals/crystal_view.h"

#include "engine/math/random.h"
#include "engine/os/frame_clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "lib/anim/anims.h"
#include "lib/transform_extensions.h"
#include "puzzle/view/view_utils.h"

namespace lumbrel {
namespace {

// Degrees, and degrees a second.
constexpr float kTurnSpeed = 20, kBlinkTurnSpeed = 40;
constexpr float kBlinkAt = 110, kBlinkEvery = 90;

constexpr float kBobHeight = 0.1f, kBobRate = 1.5f;
// The glow lies behind the model and the glint before it, by this share of the way to the camera.
constexpr float kDepthShare = 0.01f;
constexpr Vec3 kBlinkOffset{-0.057f, 0.054f, 0};

constexpr float kVanishTime = 0.2f, kVanishHeight = 0.5f;

Anim Blink(SpriteRenderer& blink) {
    // The full size is read once, when the animation is built, before any step has changed the
    // scale.
    const auto scale = [&blink, full = blink.object().localScale().x](float share) {
        return Anims::LocalScale(blink, share * full);
    };
    return scale(0.5f) + Anims::Alpha(blink, 0) + Anims::SetActive(blink, true)
           + scale(1).SetDuration(0.7f) * Anims::Alpha(blink, 1).SetDuration(0.1f)
           + scale(0.8f).SetDuration(0.3f)
           + scale(0.65f).SetDuration(0.6f) * Anims::Alpha(blink, 0).SetDuration(0.6f)
           + Anims::SetActive(blink, false);
}

}  // namespace

CrystalView::CrystalView(const Parts& parts)
    : parts_(parts),
      blinkPlayer_(Blink(parts.blink)),
      vanishPlayer_(
          (Anims::LocalScale(*this, 0) * Anims::LocalY(*this, kVanishHeight)).SetDuration(kVanishTime)
          + Anims::SetActive(*this, false)),
      crystalAngle_(Random::shared().Range(0, kBlinkEvery)),
      blinkTimer_(crystalAngle_),
      blinkAngle_(Random::shared().Range(0, 360)) {
    object().setLocalRotation(AngleAxis(crystalAngle_, kUp));
    parts.blink.object().setActive(false);
    FaceCamera();
    Listen(parts.trigger.onEnter, [this](BoxCollider&) {
        // A taken crystal can still be touched while it shrinks, and must not be reported again.
        if (!gotten && onTouchByTower) onTouchByTower(*this);
    });
}

void CrystalView::Place(Vec2i cell) {
    // The view may be handed out again while still shrinking; left running, the animation would
    // shrink and switch off the new crystal.
    vanishPlayer_.Stop();
    gotten = false;
    logicPosition = cell;
    object().setLocalScale(Vec3(1));
    object().setLocalPosition(ViewUtils::LogicToWorldPoint(cell));
    FaceCamera();
}

void CrystalView::Vanish() {
    // The pool has switched the object off, and the shrinking needs Update to run. The animation's
    // last step switches it off again.
    object().setActive(true);
    vanishPlayer_.Play();
}

void CrystalView::Update() {
    const float dt = FrameClock::deltaTime();
    crystalAngle_ = Repeat(crystalAngle_ + kTurnSpeed * dt, 360);
    object().setLocalRotation(AngleAxis(crystalAngle_, kUp));
    // Before the vanish player, which also writes the local height; the other way round, the bob
    // would undo the rise.
    TransformExtensions::SetLocalY(object(), kBobHeight * std::sin(kBobRate * FrameClock::time()));
    EngineAnimPlayer::Update(vanishPlayer_);
    UpdateBlink(dt);
    // Last, so that the glow and glint go where the model has ended up this frame.
    FaceCamera();
}

void CrystalView::UpdateBlink(float dt) {
    // Runs on during a glint, so that the timer stays in step with the model's turn.
    blinkTimer_ += kTurnSpeed * dt;
    if (blinkPlayer_.isPlaying()) {
        blinkAngle_ += kBlinkTurnSpeed * dt;
        EngineAnimPlayer::Update(blinkPlayer_);
    } else if (blinkTimer_ >= kBlinkAt) {
        blinkTimer_ -= kBlinkEvery;
        blinkPlayer_.Play();
    }
}

void CrystalView::FaceCamera() {
    const Vec3 model = parts_.mainModel.position();
    // With the camera 10 units away, the glow sits 0.1 behind the model and the glint 0.1 before
    // it.
    const Vec3 nearer = kDepthShare * (parts_.cameraTransform.position() - model);
    const Quat facing = parts_.cameraTransform.rotation();
    parts_.glow.object().setPosition(model - nearer);
    parts_.glow.object().setRotation(facing);

    if (!blinkPlayer_.isPlaying()) return;
    // The offset shrinks with the crystal, so the glint keeps its place on it.
    parts_.blink.object().setPosition(model + nearer + object().worldScale().x * kBlinkOffset);
    parts_.blink.object().setRotation(facing * AngleAxis(blinkAngle_, kForward));
}

}  // namespace lumbrel
