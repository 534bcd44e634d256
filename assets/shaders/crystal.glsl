// A cut gem. Each facet has one shade of the crystal's colour, and flashes as it turns past the light.
#pragma blend alpha
#pragma depth test
#include "include/common.glsl"

uniform vec4 _Emission;
uniform float _Opacity;

varying vec3 shade;

#ifdef VERTEX

void main() {
    gl_Position = ClipPosition(WorldPosition());

    vec3 normal = WorldNormal();
    float lit = 0.5 + 0.5 * dot(normal, LightDirection);
    float flash = pow(max(dot(normal, normalize(LightDirection - ViewDirection)), 0.0), 10.0);
    // Squaring deepens the hue in the shade instead of greying it.
    vec3 deep = _Emission.rgb * mix(_Emission.rgb, vec3(1.0), 0.35) * 0.85;
    vec3 body = mix(deep, _Emission.rgb, smoothstep(0.15, 0.8, lit));
    // The girdle is lighter than the tips, as if lit from inside.
    float core = 1.0 - inTexCoord.x;
    shade = mix(body, vec3(1.0), 0.6 * flash + 0.14 * core);
}

#else

void main() {
    fragColor = Premultiplied(vec4(shade, _Opacity));
}

#endif
