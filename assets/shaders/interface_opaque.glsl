// Interface triangles that nothing shows through, and so need no blending.
#pragma depth off
#pragma cull off
#pragma keywords TEXTURED
#include "include/interface.glsl"
