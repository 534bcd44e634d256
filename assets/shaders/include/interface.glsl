// Both stages of the interface's shaders, which differ in their render state. Positions are screen pixels.

#include "include/common.glsl"

uniform sampler2D MainTexture;
uniform vec4 ClipBox;  // the centre, and the way from there to the centre of a corner's arc
uniform float ClipRadius;

varying vec4 tint;
varying vec2 uv;
varying vec2 fromClipCenter;

#ifdef VERTEX

void main() {
    gl_Position = ClipPosition(inPosition);
    tint = Premultiplied(inColor);
    uv = inTexCoord;
    fromClipCenter = inPosition.xy - ClipBox.xy;
}

#else

void main() {
    fragColor = tint;
#if defined(TEXTURED) || defined(ROUNDED_CLIP)
    fragColor *= texture(MainTexture, uv);
#endif
#ifdef ROUNDED_CLIP
    float distance = length(max(abs(fromClipCenter) - ClipBox.zw, 0.0));
    fragColor *= clamp(ClipRadius - distance + 0.5, 0.0, 1.0);
#endif
}

#endif
