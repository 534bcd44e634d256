// Interface triangles: plain, textured, or textured and clipped to a rounded box.
#pragma blend alpha
#pragma depth off
#pragma cull off
#pragma keywords TEXTURED ROUNDED_CLIP
#include "include/interface.glsl"
