// The twelve shapes that a tower's cubes can have, modelled in code.
#pragma once

#include "puzzle/view/cubes/cube_shape_builder.h"

namespace lumbrel {

// It fills the unit cube round the origin, y up.
CubeShapeBuilder ModelCubeShape(TowerColorsSO::MeshType type);

}  // namespace lumbrel
