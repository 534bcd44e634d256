// A tower's cubes. Light is worked out for each vertex, so a pixel costs little more than its texture reads.

#include "include/common.glsl"
#include "include/fog.glsl"

#if defined(SKINNED) || defined(SKINNED_A8)
#define HAS_SKIN
#endif

uniform vec4 _Emission, _Light;
uniform vec4 _BlendEmission, _BlendLight;
uniform vec4 _SkinColor, _SkinEmission, _SkinLight;
uniform float _BlendFactor;
uniform float _Opacity;
uniform sampler2D SkinTexture;

varying vec3 paint;
varying vec2 screenUv;
#ifdef HAS_SKIN
varying vec2 uv;
#endif
#ifdef SKINNED
varying vec2 litAndGloss;
#endif
#ifdef SKINNED_A8
varying vec3 ink;  // a mask has one colour, so that too is lit for each vertex
#endif
#ifdef IN_FOG
varying float fog;
#endif

// Even a look with no light of its own shows this much, so that its faces stay apart.
const float kLeastLight = 0.2;

// Shade takes most from a colour's weakest channels, so that it grows richer rather than greyer. Yellows keep
// their red and turn to amber, where plain darkening would give olive.
vec3 Shaded(vec3 color, vec4 emission, vec4 light, float lit, float gloss) {
    vec3 shade = max(1.0 - emission.rgb - (light.rgb + kLeastLight) * lit, 0.0);
    vec3 weakness = max(1.0 - color / max(max(color.r, color.g), max(color.b, 0.01)), 0.0);
    float yellowness = max(min(color.r, color.g) - color.b, 0.0);
    vec3 share = 0.72 + 1.25 * sqrt(weakness) - yellowness * vec3(0.7, 0.55, 0.0);
    return mix(color * max(1.0 - shade * share, 0.0), vec3(1.0), gloss);
}

#ifdef VERTEX

// Light reaches a little way round into the shade.
const float kWrap = 0.3;
// A cube is this much better lit at its top than at its middle.
const float kRise = 0.22;
const float kGloss = 0.42;
// Beyond this, less than a hundredth of a cube's colour is left.
const float kLostInFog = 0.95;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();

    float width = max(length(ObjectToWorld[0].xyz), 1e-6);
    float rise = (world.y - ObjectToWorld[3].y) / width - 0.5;
    float lit = clamp((dot(normal, LightDirection) + kWrap) / (0.85 + kWrap) + rise * kRise, 0.0, 1.0);

    // Only edges and curves shine: a flat face would turn pale all over.
    vec3 axes = abs(inNormal);
    float curve = smoothstep(0.02, 0.25, 1.0 - max(axes.x, max(axes.y, axes.z)));
    float gloss = kGloss * curve * pow(max(dot(normal, normalize(LightDirection - ViewDirection)), 0.0), 4.0);

    paint = mix(Shaded(inColor.rgb, _Emission, _Light, lit, gloss),
                Shaded(inTangent.rgb, _BlendEmission, _BlendLight, lit, gloss), _BlendFactor);
#ifdef HAS_SKIN
    uv = inTexCoord;
#endif
#ifdef SKINNED
    litAndGloss = vec2(lit, gloss);
#endif
#ifdef SKINNED_A8
    ink = Shaded(_SkinColor.rgb, _SkinEmission, _SkinLight, lit, gloss);
#endif

    // A tower that has faded away must not hide what is behind it, and a cube lost in the fog needs no pixels.
    bool isShown = _Opacity > 0.0;
#ifdef IN_FOG
    fog = FogAmount(world, width);
    float halfHeight = dot(abs(FogDirection.xyz * mat3(ObjectToWorld)), vec3(0.5));
    isShown = isShown && FogAmount(ObjectToWorld[3].xyz + FogDirection.xyz * halfHeight, width) < kLostInFog;
#endif
    gl_Position = isShown ? ClipPosition(world) : vec4(2.0, 2.0, 2.0, 1.0);
    screenUv = ScreenUv(gl_Position);
}

#else

void main() {
    vec3 color = paint;

#ifdef HAS_SKIN
    vec4 mark = texture(SkinTexture, uv, -0.5);
#ifdef SKINNED
    vec3 ink = _SkinColor.rgb * mark.rgb / max(mark.a, 0.004);
    ink = Shaded(ink, _SkinEmission, _SkinLight, litAndGloss.x, litAndGloss.y);
#endif
    color = mix(color, ink, mark.a * _SkinColor.a * (1.0 - _BlendFactor));
#endif

    float solid = _Opacity;
#ifdef IN_FOG
    solid *= 1.0 - smoothstep(0.0, 1.0, fog);
#endif
    if (solid < 1.0) color = mix(textureLod(BackgroundTexture, screenUv, 0.0).rgb, color, solid);
    fragColor = vec4(color, 1.0);
}

#endif
