// Trails: ribbons of plain colour that show through whatever is in front of them.
#pragma blend alpha
#pragma depth off
#pragma cull off
#include "include/common.glsl"
#include "include/ribbon.glsl"
