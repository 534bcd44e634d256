// Unlit sprites in the 3D scene, tinted by their own colour and their material's.
#pragma blend alpha
#pragma depth test
#pragma cull off
#include "include/common.glsl"

uniform sampler2D MainTexture;
uniform vec4 _Color;

varying vec4 tint;
varying vec2 uv;

#ifdef VERTEX

void main() {
    gl_Position = ClipPosition(inPosition);
    tint = Premultiplied(inColor * _Color);
    uv = inTexCoord;
}

#else

void main() {
    fragColor = tint * texture(MainTexture, uv);
}

#endif
