// One drifting, turning, flickering particle of the background.
#pragma once

#include "lib/quil_math.h"
#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {

class FastParticle {
public:
    // Draws its values from the set's ranges. It stays where it is if the set's start area is its own.
    void SetAllParameters(const VisualSetData::ParticlesData& data);

    // One frame. `moveOffset` is how far the board's turn has dragged the field.
    void UpdateParticle(Vec2 moveOffset);

    // 0..1 across the field.
    Vec2 position() const { return positionWithoutSinus_ + sinusPosition_.value; }
    float size() const { return size_.value; }
    float angle() const { return angle_; }
    float alpha() const { return alpha_; }
    const Sprite& sprite() const { return *sprite_; }

private:
    void SetRandomePosition();

    SmoothFloat size_;
    float angle_ = 0;
    float alpha_ = 0;
    const Sprite* sprite_ = nullptr;
    bool inited_ = false;
    Rect initialRect_;
    float gravity_ = 0;
    float offsetParalaxFactor_ = 0;
    float rotationSpeed_ = 0;  // degrees a second
    float sinusAmplitude_ = 0;
    float sinusFreq_ = 0;
    SmoothVector2 sinusPosition_;
    SmoothVector2 moveDirection_;
    float moveSpeed_ = 0;  // fields a second
    Vec2 positionWithoutSinus_{0};
    float time_ = 0;
    float maxAlpha_ = 0;
    float flickeringFreq_ = 0;
    float blurFactor_ = 0;  // 0 for the set's first sprite and 1 for its last
};

}  // namespace lumbrel
