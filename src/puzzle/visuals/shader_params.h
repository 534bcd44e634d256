// The properties that the game sets on the board's shaders, looked up once.
#pragma once

#include "engine/render/shader_properties.h"

namespace lumbrel {

struct ShaderParams {
    // Globals that the background publishes.
    static inline const PropertyId particlesTexture{"ParticlesTexture"};
    static inline const PropertyId fogHeight{"FogHeight"};
    static inline const PropertyId fogDirection{"FogDirection"};
    static inline const PropertyId textureParamId{"LinearBackgroundTexture"};
    static inline const PropertyId backgroundTexture{"BackgroundTexture"};
    static inline const PropertyId gradientOffsetY{"GradientOffsetY"};

    // Properties of a material.
    static inline const PropertyId opacity{"_Opacity"};
    static inline const PropertyId emission{"_Emission"};
    static inline const PropertyId light{"_Light"};
    static inline const PropertyId blendEmission{"_BlendEmission"};
    static inline const PropertyId blendLight{"_BlendLight"};
    static inline const PropertyId blendFactor{"_BlendFactor"};
    static inline const PropertyId skinTexture{"SkinTexture"};
    static inline const PropertyId skinColor{"_SkinColor"};
    static inline const PropertyId skinEmission{"_SkinEmission"};
    static inline const PropertyId skinLight{"_SkinLight"};
};

}  // namespace lumbrel
