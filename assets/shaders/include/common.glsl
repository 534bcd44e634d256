// What every shader starts from. `varying` declares what the vertex stage hands to the fragment stage.

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inTexCoord;

uniform mat4 ObjectToWorld;
uniform mat4 WorldToClip;

vec3 WorldPosition() {
    return (ObjectToWorld * vec4(inPosition, 1.0)).xyz;
}

// Each axis is divided by its squared scale, which keeps normals upright under an uneven one.
vec3 WorldNormal() {
    mat3 axes = mat3(ObjectToWorld);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (inNormal / max(squares, 1e-12)));
}

vec4 ClipPosition(vec3 world) {
    return WorldToClip * vec4(world, 1.0);
}

// Where a point is on the screen, 0..1. Cameras are orthographic, so this may be interpolated.
vec2 ScreenUv(vec4 clip) {
    return clip.xy * 0.5 + 0.5;
}

#else
#define varying in

out vec4 fragColor;
#endif

// Unit vectors in world space: towards the light, and the way that the camera looks.
uniform vec3 LightDirection;
uniform vec3 ViewDirection;

vec4 Premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}
