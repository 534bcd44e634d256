// How solid things melt into the background, by the globals that it publishes.

uniform sampler2D BackgroundTexture;  // all that is behind the board; sample it at ScreenUv
uniform vec4 FogHeight;
uniform vec4 FogDirection;

// From above the figure lies straight behind the board, where it would pass for tiles: the fog rises over it.
const float kFogRiseWithTilt = 3.9;  // widths of a cube, for a board on its edge

// 0 or less is clear and 1 or more is lost in the fog. It may be interpolated; clamp it for each pixel.
float FogAmount(vec3 world, float cubeWidth) {
    float rise = kFogRiseWithTilt * cubeWidth * max(-FogDirection.z, 0.0);
    return (dot(world, FogDirection.xyz) - rise) * FogHeight.x + FogHeight.y;
}
