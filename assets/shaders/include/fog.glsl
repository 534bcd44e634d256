// How solid things melt into the background, by the globals that it publishes.

uniform sampler2D BackgroundTexture;  // all that is behind the board; sample it at ScreenUv
uniform vec4 FogHeight;
uniform vec4 FogDirection;

// 0 or less is clear and 1 or more is lost in the fog. It may be interpolated; clamp it for each pixel.
float FogAmount(vec3 world) {
    return dot(world, FogDirection.xyz) * FogHeight.x + FogHeight.y;
}
