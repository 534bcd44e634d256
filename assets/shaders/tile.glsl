// A floor tile: a slab of frosted glass, drawn on one flat sprite. The sprite's picture is the slab's face; the
// same picture, moved down the screen, gives its darker side.
#pragma blend alpha
#pragma depth test
#pragma cull off
#include "include/common.glsl"

uniform sampler2D MainTexture;

varying vec4 tint;
varying vec2 uv;

#ifdef VERTEX

void main() {
    gl_Position = ClipPosition(inPosition);
    // Faint tiles are firmed up more than lit ones, so that tiles and holes are told apart at a glance.
    tint = vec4(inColor.rgb, 1.0 - pow(1.0 - inColor.a, 2.1));
    uv = inTexCoord;
}

#else

const float kThickness = 0.075;  // in widths of the sprite
const float kSideShade = 0.3;
const float kSideOpacity = 0.42;

void main() {
    // The flatter the view, the more the picture is squeezed up the screen, and the more shows of the side.
    vec2 upScreen = dFdy(uv);
    float squeeze = length(dFdx(uv)) / length(upScreen);
    vec2 drop = normalize(upScreen) * kThickness * sqrt(max(1.0 - squeeze * squeeze, 0.0)) / max(squeeze, 0.3);

    vec4 face = texture(MainTexture, uv);
    float underside = max(texture(MainTexture, uv + drop).a, texture(MainTexture, uv + 0.5 * drop).a);
    float side = max(underside - face.a, 0.0) * kSideOpacity;
    fragColor = (vec4(tint.rgb, 1.0) * face + vec4(tint.rgb * kSideShade, 1.0) * side) * tint.a;
}

#endif
