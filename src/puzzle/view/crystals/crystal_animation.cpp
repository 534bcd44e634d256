/*
 * Launches a burst of sparks for each collected crystal and moves them by hand every frame. Update
 * sends each spark either through Swarm, which circles the counter and collects nothing, or
 * through FlyHome, whose arrivals go to CollectParticle. Both steer the velocity towards
 * orbitalCenter_ and leave the move itself to Cruise. One running count of arrivals, shared by all
 * bursts, decides when a crystal is credited, so it does not matter which crystal a spark came
 * from.
 */
#include "puzzle/view/crystals/crystal_animation.h"

#include <utility>

#include "core/crystals_in_play.h"
#include "core/shared_consts.h"
#include "core/shared_data.h"
#include "core/sound/sound.h"
#include "engine/math/random.h"
#include "engine/os/frame_clock.h"
#include "engine/render/camera.h"
#include "puzzle/levels/hints_and_crystals_controller.h"
#include "puzzle/view/crystals/crystal_view.h"

namespace lumbrel {
namespace {

// Lengths are world units and ages seconds.
constexpr int kUsualParticles = 50;
// Short of the plane, so that the sparks gather a little before it: with the plane 10 units along
// the ray, they make for 9.5.
constexpr float kCounterDepthShare = 0.95f;  // of the way from the camera to the board's plane

constexpr float kSpawnHeight = 0.3f, kSpawnScatter = 0.2f, kTargetScatter = 0.1f;
constexpr float kSmallestSize = 0.1f, kLargestSize = 0.3f;
constexpr float kLaunchSpeed = 1.5f;
constexpr float kFastestSpin = 1200;  // degrees a second

// A particle first drifts freely. With age the pull takes hold, and its speed is steadied.
constexpr float kDriftAge = 0.1f, kFullPullAge = 2, kSteadyAge = 1.5f;
constexpr float kSteadyRate = 17, kCruiseSpeed = 8;

constexpr float kHomePace = 0.65f, kHomePull = 10.5f;
// Bounds for `multi`, by which the pull is divided: the smaller the grip, the harder the pull.
constexpr float kGripNear = -0.5f, kGripFar = 3, kGripGrowth = 0.05f, kTightestGrip = 0.1f;
constexpr float kArrivalDistance = 0.4f;

constexpr float kSwarmPace = 0.7f, kSwarmPull = 16.5f;
constexpr float kSmallestOrbit = 0.05f, kLargestOrbit = 0.3f, kOrbitBreath = 0.5f, kCenterWander = 0.2f;
constexpr float kOrbitBend = 0.1f;
constexpr float kWeakestKick = 4, kStrongestKick = 6;

float AgeOf(const CrystalParticle& particle) {
    return FrameClock::time() - particle.startTime;
}

float PullShare(const CrystalParticle& particle) {
    // At an age of 1.05 seconds this is 0.95 / 1.9, half the pull.
    return InverseLerp(kDriftAge, kFullPullAge, AgeOf(particle));
}

// Moves the particle on by `step` seconds of its own time.
void Cruise(CrystalParticle& particle, float step) {
    const float steadiness = InverseLerp(kDriftAge, kSteadyAge, AgeOf(particle));
    // Draws the speed towards 1 and keeps the direction, so pulls and kicks steer a spark without
    // speeding it up for good.
    particle.velocity =
        Lerp(particle.velocity, Normalized(particle.velocity), kSteadyRate * step * steadiness);
    // Full pull halves the pace: at a velocity of length 1, a spark goes from 8 units per second
    // of its own time down to 4.
    const Vec3 move = (1 - PullShare(particle) / 2) * step * kCruiseSpeed * particle.velocity;
    particle.object().setPosition(particle.object().position() + move);
}

}  // namespace

CrystalAnimation::CrystalAnimation(const Camera& mainCamera, HintsAndCrystalsController& hintsAndCrystals,
                                   Template<CrystalParticle> particle)
    : mainCamera_(mainCamera),
      hintsAndCrystals_(hintsAndCrystals),
      particles_(kUsualParticles, std::move(particle), object()) {}

void CrystalAnimation::SpawnParticles(const CrystalView& crystal) {
    // One mode serves all the particles, so this governs those already in the air as well.
    isBonusMode_ = SharedData::isBonusLevel();
    // Update leaves the centre alone while nothing flies, so it must be renewed before Launch aims
    // by it.
    orbitalCenter_ = CounterPoint();
    for (int i = 0; i < SharedConsts::ParticlesPerCrystal; ++i)
        Launch(particles_.ActivateNext(), crystal.object().position());
    CrystalsInPlay::OnCollected();
    // After the launches, since it counts the active particles.
    CountCrystalsInFlight();
}

Vec3 CrystalAnimation::CounterPoint() const {
    const Ray ray = crystalTargetPosition ? mainCamera_.ScreenPointToRay(crystalTargetPosition->position())
                                          : mainCamera_.ViewportPointToRay({0.5f, 1});
    return ray.PointAt(kCounterDepthShare * Plane{-kForward}.DistanceAlong(ray));
}

void CrystalAnimation::Launch(CrystalParticle& particle, Vec3 from) const {
    Random& random = Random::shared();
    SceneObject& spark = particle.object();
    spark.setPosition(from + kSpawnScatter * random.InsideUnitSphere() + kUp * kSpawnHeight);
    spark.setLocalScale(Vec3(random.Range(kSmallestSize, kLargestSize)));
    // Faces the camera, with a random roll about the line of sight.
    spark.setRotation(mainCamera_.object().rotation() * AngleAxis(random.Range(0, 360), kForward));

    // Up plus a point in the unit ball never points down, and its length is at most 2, so the
    // launch speed is at most 1.5.
    particle.velocity = kLaunchSpeed * (kUp + random.InsideUnitSphere()) / 2.0f;
    particle.multi = 1;
    particle.target = orbitalCenter_ + kTargetScatter * random.InsideUnitSphere();
    particle.selfRotation = random.Range(-kFastestSpin, kFastestSpin);
    particle.maxRadius = random.Range(kSmallestOrbit, kLargestOrbit);
    // A small turn about a random axis, which Swarm applies to the spark's offset. At a speed of 1
    // it is under 6 degrees.
    particle.orbitalRotation =
        FromToRotation(particle.velocity, particle.velocity + kOrbitBend * random.InsideUnitSphere());
    particle.startTime = FrameClock::time();
}

void CrystalAnimation::CollectBonusParticles() {
    isBonusMode_ = false;
    for (CrystalParticle& particle : particles_) {
        // Away from the point fixed at launch, not from the centre that Update renews. The kick
        // bursts the swarm open before FlyHome draws it in.
        const Vec3 away = Normalized(particle.object().position() - particle.target);
        particle.velocity += Random::shared().Range(kWeakestKick, kStrongestKick) * away;
    }
}

void CrystalAnimation::CollectParticlesImmidiate() {
    while (isPlaying()) CollectParticle(particles_.first());
}

void CrystalAnimation::Update() {
    if (!isPlaying()) return;
    // The window may change its shape under them.
    orbitalCenter_ = CounterPoint();

    const float dt = FrameClock::deltaTime();
    // Advances only past a spark that stays. Collecting one puts the last into its place, so the
    // same index must be looked at again.
    for (int i = 0; i < particles_.activeCount();) {
        CrystalParticle& particle = particles_[i];
        particle.object().Rotate(kForward, particle.selfRotation * dt);
        if (isBonusMode_) {
            Swarm(particle, i++, dt);
        } else if (FlyHome(particle, dt)) {
            CollectParticle(particle);
        } else {
            ++i;
        }
    }
}

bool CrystalAnimation::FlyHome(CrystalParticle& particle, float dt) const {
    const float step = kHomePace * dt;
    const Vec3 offset = particle.object().position() - orbitalCenter_;
    // The pull grows with distance and with age, and is divided by `multi`: at the floor of 0.1 it
    // is ten times as strong as at launch.
    particle.velocity -= PullShare(particle) * step * kHomePull * offset / particle.multi;
    Cruise(particle, step);

    const float distance = glm::distance(particle.object().position(), orbitalCenter_);
    // At 1.25 units the grip is 1.75 / 3.5 = 0.5. Taking the smaller value means it never loosens
    // again if the spark swings outwards, and the steady loss below tightens it further, so a
    // spark cannot circle for long.
    const float grip = std::min(particle.multi, InverseLerp(kGripNear, kGripFar, distance));
    particle.multi = std::max(kTightestGrip, grip - kGripGrowth * step);
    return distance < kArrivalDistance;
}

void CrystalAnimation::Swarm(CrystalParticle& particle, int index, float dt) const {
    const float step = kSwarmPace * dt;
    const float age = AgeOf(particle);
    // The centre wanders with the spark's age, so bursts launched at different times circle
    // different points.
    const Vec3 center = orbitalCenter_ + kCenterWander * Vec3(std::sin(age), std::cos(age), std::sin(age));
    const Vec3 offset = particle.object().position() - center;
    // Sideways along the orbit, and equally strong at any radius, since only the direction of the
    // chord is kept.
    particle.velocity += step * Normalized(particle.orbitalRotation * offset - offset);

    // The index sets how fast each spark's radius swells and shrinks, so they do not breathe
    // together. The radius may fall below zero, and then even a spark near the centre is pulled
    // in.
    const float radius = particle.maxRadius
                         + kOrbitBreath * std::sin(offset.z + FrameClock::time() * static_cast<float>(index));
    // Inside its radius a spark is not pulled: 1 unit out with a radius of 0.4, the excess is 0.6;
    // at 0.3 it is 0.
    const float excess = std::max(glm::length(offset) - radius, 0.0f);
    particle.velocity -= PullShare(particle) * step * kSwarmPull * excess * Normalized(offset);
    Cruise(particle, step);
}

void CrystalAnimation::CollectParticle(CrystalParticle& particle) {
    // Leaves the pool first, so that the count below and the listeners of onParticleArrived no
    // longer see this spark.
    particles_.Deactivate(particle);
    if (++numParticlesFlown_ % SharedConsts::ParticlesPerCrystal == 0) {
        hintsAndCrystals_.AddCrystal();
        Sound::Play(SoundType::crystal_particle_got);
    }
    CountCrystalsInFlight();
    onParticleArrived();
}

// What every fifth arrival will credit once those in the air have landed.
void CrystalAnimation::CountCrystalsInFlight() {
    const int perCrystal = SharedConsts::ParticlesPerCrystal;
    const int credited = numParticlesFlown_ / perCrystal;
    // Whole crystals after all have landed, less those already credited. At 5 a crystal, 7 flown
    // and 8 in the air give 15 / 5 - 7 / 5 = 3 - 1 = 2.
    CrystalsInPlay::inFlight = (numParticlesFlown_ + particles_.activeCount()) / perCrystal - credited;
}

}  // namespace lumbrel
