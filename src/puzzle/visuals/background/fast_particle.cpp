/*
 * Gives one particle its look and motion from a set's ranges, then moves it a frame at a time
 * across a field that spans 0..1. SetAllParameters must come first, since it draws the speeds and
 * the alpha limit that UpdateParticle works from. Called again with the same start area and
 * gravity, it redraws those but keeps the place and the clock, so the particle does not jump.
 */
#include "puzzle/visuals/background/fast_particle.h"

#include "engine/math/random.h"
#include "engine/os/frame_clock.h"

namespace lumbrel {
namespace {

// Sets give speeds and sways in hundredths of the field.
constexpr float kPercent = 0.01f;
constexpr float kLatestStartTime = 10;
// With parallax, the blurred particles are the near ones, and a turn of the board drags them farthest.
constexpr float kNearParallax = 1.5f;
constexpr float kFarParallaxLoss = 0.3f;
// How fast values follow their targets, a second.
constexpr float kSizeRate = 15;
constexpr float kMotionRate = 4;

// A particle that leaves by one edge comes back at the opposite one: 1.25 becomes 0.25.
float Wrapped(float coordinate) {
    return coordinate > 1 || coordinate < 0 ? Repeat(coordinate, 1) : coordinate;
}

}  // namespace

void FastParticle::SetAllParameters(const VisualSetData::ParticlesData& data) {
    Random& random = Random::shared();
    if (!inited_ || initialRect_ != data.initialRect || gravity_ != data.initialPosGravity) {
        inited_ = true;
        initialRect_ = data.initialRect;
        gravity_ = data.initialPosGravity;
        SetRandomePosition();
        time_ = random.Value() * kLatestStartTime;
    }

    const int spriteCount = static_cast<int>(data.sprites.size());
    const int spriteIndex = random.Index(spriteCount);
    sprite_ = data.sprites[spriteIndex];
    blurFactor_ = InverseLerp(0, spriteCount - 1, spriteIndex);
    // Only the target changes, so a particle already on its way turns gradually to the new
    // heading.
    moveDirection_.target = data.moveDirection;
    size_ = SmoothFloat(random.Range(data.sizeMin, data.sizeMax));
    const float sizeShare =
        data.sizeMin == data.sizeMax ? 1 : InverseLerp(data.sizeMin, data.sizeMax, size());

    const float sharpness = 1 - blurFactor_;
    moveSpeed_ =
        kPercent * Lerp(data.minMoveSpeed, data.maxMoveSpeed, data.isParallax ? sharpness : random.Value());
    offsetParalaxFactor_ = data.screenRotationSpeed;
    // The sharpest sprite gets 0.7 * 1.5 = 1.05 times the set's factor, the most blurred one 1.5
    // times.
    if (data.isParallax) offsetParalaxFactor_ *= (1 - kFarParallaxLoss * sharpness) * kNearParallax;

    maxAlpha_ = Lerp(data.minAlpha, data.maxAlpha, data.bindAlphaToSize ? sizeShare : random.Value());
    flickeringFreq_ = data.flickeringPeriod == 0 ? 0 : 1 / data.flickeringPeriod;
    sinusAmplitude_ = data.sinusAmplitude * kPercent;
    sinusFreq_ = data.sinusFreq;

    angle_ = data.randomInitialRotation ? random.Range(0, 360) : data.initialRotation;
    rotationSpeed_ = random.Range(data.minRotationSpeed, data.maxRotationSpeed);
    if (!data.rotateOneDirection && random.Chance(0.5f)) rotationSpeed_ = -rotationSpeed_;

    UpdateParticle({0, 0});
}

void FastParticle::SetRandomePosition() {
    Random& random = Random::shared();
    Vec2 point = initialRect_.PointAt(Vec2{random.Value(), random.Value()});
    // Here the field spans -1..1 around its centre. Gravity 0.25 makes the exponent 2, so a point
    // 0.5 from the centre moves in to 0.25.
    if (gravity_ != 0) point = Normalized(point) * std::pow(glm::length(point), 1 + 4 * gravity_);
    positionWithoutSinus_ = 0.5f + 0.5f * point;
}

void FastParticle::UpdateParticle(Vec2 moveOffset) {
    const float dt = FrameClock::deltaTime();
    const Vec2 heading = moveDirection_.value;
    const Vec2 moved = positionWithoutSinus_ + offsetParalaxFactor_ * moveOffset + dt * moveSpeed_ * heading;
    positionWithoutSinus_ = {Wrapped(moved.x), Wrapped(moved.y)};
    // At right angles to the heading, and kept out of the base position so that the sway does not
    // build up into drift.
    sinusPosition_.target = Vec2(heading.y, -heading.x) * (std::sin(sinusFreq_ * time_) * sinusAmplitude_);

    angle_ += dt * rotationSpeed_;
    // Swings between 0.2 and 1 of the maximum. Frequency 0 holds the cosine at 1, so the alpha
    // stays full.
    alpha_ = maxAlpha_ * (0.6f + 0.4f * std::cos(time_ * flickeringFreq_));
    time_ += dt;

    size_.Update(dt * kSizeRate);
    moveDirection_.Update(dt * kMotionRate);
    sinusPosition_.Update(dt * kMotionRate);
}

}  // namespace lumbrel
