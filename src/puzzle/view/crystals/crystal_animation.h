// Flies the sparks of collected crystals to the crystals counter; every few that arrive credit one crystal.
// On a bonus level they swarm round the counter until the level's end lets them in. It keeps CrystalsInPlay
// told of every crystal won and of what the sparks in the air will credit, for the saved record.
#pragma once

#include "lib/scene_objects_pool.h"

namespace lumbrel {

class Camera;
class CrystalView;
class HintsAndCrystalsController;

class CrystalParticle final : public Component {
public:
    Vec3 target{0};
    Vec3 velocity{0};
    float multi = 1;         // falls as it nears the counter, which tightens the pull
    float selfRotation = 0;  // degrees a second, about the line of sight
    float startTime = 0;

    // Its way round the swarm.
    Quat orbitalRotation = kNoRotation;
    float maxRadius = 0;
};

// Keep its object unscaled and outside the board: the particles are its children.
class CrystalAnimation final : public Component {
public:
    CrystalAnimation(const Camera& mainCamera, HintsAndCrystalsController& hintsAndCrystals,
                     Template<CrystalParticle> particle);

    // The counter, on a canvas. Until there is one, the particles make for the top of the screen.
    Handle<SceneObject> crystalTargetPosition;
    Signal<> onParticleArrived;

    bool isPlaying() const { return particles_.activeCount() > 0; }

    void SpawnParticles(const CrystalView& crystal);
    // Ends the swarming.
    void CollectBonusParticles();
    // All arrive now.
    void CollectParticlesImmidiate();

private:
    void Update() override;

    Vec3 CounterPoint() const;
    void Launch(CrystalParticle& particle, Vec3 from) const;
    // True when it has arrived.
    bool FlyHome(CrystalParticle& particle, float dt) const;
    void Swarm(CrystalParticle& particle, int index, float dt) const;
    void CollectParticle(CrystalParticle& particle);
    void CountCrystalsInFlight();

    const Camera& mainCamera_;
    HintsAndCrystalsController& hintsAndCrystals_;
    SceneObjectsPool<CrystalParticle> particles_;
    Vec3 orbitalCenter_{0, -8, 0};
    bool isBonusMode_ = false;
    int numParticlesFlown_ = 0;
};

}  // namespace lumbrel
