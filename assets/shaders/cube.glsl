// The cubes of a tower on the board.

#pragma keywords SKINNED SKINNED_A8
#include "include/tower.glsl"
