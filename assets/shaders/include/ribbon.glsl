// Both stages of a ribbon's shader; those that include it differ in their render state.

uniform vec4 _Color;

varying vec4 tint;
varying vec2 across;  // pixels: from the middle of the ribbon, and half its width

#ifdef VERTEX

void main() {
    gl_Position = ClipPosition(inPosition);
    tint = Premultiplied(inColor * _Color);
    across = inTexCoord;
}

#else

void main() {
    fragColor = tint * clamp(across.y - abs(across.x) + 0.5, 0.0, min(1.0, 2.0 * across.y));
}

#endif
