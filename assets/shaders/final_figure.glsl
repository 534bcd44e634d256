// The cubes of the figure under the board, which fades into the fog.

#pragma keywords SKINNED SKINNED_A8
#define IN_FOG
#include "include/tower.glsl"
