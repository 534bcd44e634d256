// Unlit sprites in the 3D scene, tinted by their own colour and their material's.
#pragma blend alpha
#pragma depth test
#pragma cull off
#include "include/common.glsl"
#include "include/sprite.glsl"

#ifndef VERTEX

void main() {
    fragColor = tint * texture(MainTexture, uv);
}

#endif
