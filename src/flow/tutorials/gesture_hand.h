// A hand with a fading trail that repeats one gesture until it is stopped. The hand is an interface picture
// held over a point of the 3D scene, and the trail follows the same point.
#pragma once

#include "engine/scene/component.h"
#include "lib/anim/anim_player.h"

namespace lumbrel {

class Camera;
class CanvasGroup;
class TrailRenderer;

class GestureHand : public Component {
public:
    struct Parts {
        CanvasGroup& hand;  // its pivot is the fingertip
        TrailRenderer& trail;
        const Camera& mainCamera;
        Curve handSpeedCurve;
    };

    // Fades the hand out.
    void Stop();

protected:
    // A quadratic Bezier curve.
    struct Path {
        Vec3 startPoint{0};
        Vec3 curveAnchorPoint{0};
        Vec3 endPoint{0};

        Vec3 PointAt(float progress) const;
    };

    explicit GestureHand(const Parts& parts);

    const Camera& mainCamera() const { return parts_.mainCamera; }
    bool isGesturing() const { return mainPlayer_.isPlaying(); }
    // Neither gesturing nor fading out; only then may a gesture begin.
    bool isIdle() const { return !mainPlayer_.isPlaying() && !stopPlayer_.isPlaying(); }

    void Begin(float pause, float handScale, float trailWidth);
    void Update() override;

    // Where the hand is in the world at a progress of 0..1, and how far it is turned, in degrees.
    virtual Vec3 PointAt(float progress) const = 0;
    virtual float AngleAt(float /*progress*/) const { return 0; }
    virtual void OnCycleStart() {}

private:
    Anim MakeCycle();
    Anim Fade(float alpha, float duration);
    void setAlpha(float alpha);
    void Show(bool isShown);
    void Place(float progress);
    void ResetTrail();

    const Parts parts_;
    AnimPlayer mainPlayer_;
    AnimPlayer stopPlayer_;
};

}  // namespace lumbrel
