// The properties that the game sets on the board's shaders, by name.
#pragma once

#include <string_view>

namespace lumbrel {

struct ShaderParams {
    // Globals that the background publishes.
    static constexpr std::string_view particlesTexture = "ParticlesTexture";
    static constexpr std::string_view fogHeight = "FogHeight";
    static constexpr std::string_view fogDirection = "FogDirection";
    static constexpr std::string_view textureParamId = "LinearBackgroundTexture";
    static constexpr std::string_view backgroundTexture = "BackgroundTexture";
    static constexpr std::string_view gradientOffsetY = "GradientOffsetY";

    // Properties of a material.
    static constexpr std::string_view opacity = "_Opacity";
    static constexpr std::string_view emission = "_Emission";
    static constexpr std::string_view light = "_Light";
    static constexpr std::string_view blendEmission = "_BlendEmission";
    static constexpr std::string_view blendLight = "_BlendLight";
    static constexpr std::string_view blendFactor = "_BlendFactor";
    static constexpr std::string_view skinTexture = "SkinTexture";
    static constexpr std::string_view skinColor = "_SkinColor";
    static constexpr std::string_view skinEmission = "_SkinEmission";
    static constexpr std::string_view skinLight = "_SkinLight";
};

}  // namespace lumbrel
