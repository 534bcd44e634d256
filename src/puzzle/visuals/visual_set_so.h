// A visual set: the colour scheme of one level, for board, background, light, crystals and interface.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/rect.h"
#include "puzzle/logic/look_ids.h"

namespace lumbrel {

struct Sprite;

LUMBREL_ENUM(TowerEyeType, int, Undefined = -1, Default, Lines);

struct LightSettings {
    bool rotateWithBoard = false;
    bool useCustomRotation = false;
    Vec3 customRotation{0};  // Euler angles
};

struct VisualSetData {
    // One soft glow of the background.
    struct RadialGradientData {
        Vec2 position{0};  // in widths and heights of the screen
        Vec2 size{1};
        Color color;  // hidden while its alpha is 0
        float angle = 0;
    };

    struct ParticlesData {
        // All on one texture, from the sharpest to the most blurred.
        std::vector<const Sprite*> sprites;
        bool underRadialGradients = false;
        Rect initialRect{{-1, -1}, {1, 1}};
        float initialPosGravity = 0;
        int numParticles = 0;
        Vec2 moveDirection{0, 1};
        float minMoveSpeed = 0;
        float maxMoveSpeed = 0;
        float sizeMin = 0.1f;
        float sizeMax = 0.2f;
        bool isParallax = false;
        float minRotationSpeed = 0;
        float maxRotationSpeed = 0;
        bool randomInitialRotation = true;
        float initialRotation = 0;
        bool rotateOneDirection = false;
        float sinusAmplitude = 0;
        float sinusFreq = 0;
        float minAlpha = 1;
        float maxAlpha = 1;
        bool bindAlphaToSize = false;
        float flickeringPeriod = 0;
        float screenRotationSpeed = 1;
    };

    VisualSetId id = VisualSetId::Undefined;

    Color uiMainColor;
    Color uiModeButtonColor;
    Color uiBackgroundColor;
    Color uiBackgroundColorTop;
    Color uiBackgroundColorBottom;
    Color towerNumberColor;
    Color towerNumberOutlineColor;

    Color normalTileColor;
    Color tilesBorderColor;
    // Both from the bottom of the screen to its top.
    Gradient mainBackgroundGradient;
    Gradient particlesGradient;
    Color finalFigureColor;
    Color crystalsColor;
    Color crystalsGlowColor;

    // The heights between which the final figure fades away.
    float fogStart = -6;
    float fogEnd = -10;

    RadialGradientData radialGradientStatic;
    RadialGradientData radialGradientStaticB;
    // The glows that the background wanders between, and the seconds that one step takes.
    std::vector<RadialGradientData> radialGradientAnimation;
    float radialGradientsAnimationTime = 5;

    // Looks, by tower index, that hide the towers' own until the level is solved.
    std::vector<TowerColorId> towerWrappers;
    TowerEyeType towerEyeType = TowerEyeType::Default;
    ParticlesData particles;
    LightSettings lightSettings;
};

// Sets are told apart by their address.
struct VisualSetSO {
    VisualSetData data;
};

}  // namespace lumbrel
