// The vertex stage of unlit sprites in the 3D scene, tinted by their own colour and their material's; each
// shader that includes it brings its own fragment stage.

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

#endif
