// A halo: a sprite that faces the camera, tinted like the sprite shader, which fades out where it nears a solid
// surface in front of it or behind it. So it never shows the line along which its plane cuts that surface.
#pragma blend alpha
#pragma depth test
#pragma cull off
#pragma reads depth
#include "include/common.glsl"
#include "include/sprite.glsl"

#ifndef VERTEX

uniform sampler2D SceneDepth;
// x and y turn a pixel into a place on the depth; z is the depth's whole range, in world units.
uniform vec4 SceneDepthScale;

// World units, behind the halo, over which a surface takes it away.
const float kSoftness = 0.4;

void main() {
    float scene = texture(SceneDepth, gl_FragCoord.xy * SceneDepthScale.xy).r;
    float room = (scene - gl_FragCoord.z) * SceneDepthScale.z;
    fragColor = tint * texture(MainTexture, uv) * smoothstep(0.0, kSoftness, room);
}

#endif
