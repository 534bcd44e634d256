// Lines: ribbons of plain colour with smooth edges.
#pragma blend alpha
#pragma depth test
#pragma cull off
#include "include/common.glsl"
#include "include/ribbon.glsl"
