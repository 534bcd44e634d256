// The one place where triangles meet the graphics driver.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader_program.h"

namespace lumbrel {

// Draws into the bound target, in the render state of the material's shader.
void DrawCall(const Mesh& mesh, const Material& material, const ShaderProgram::Inputs& inputs);

// Fills the bound target, and its depth buffer if it has one.
void ClearTarget(Color color);
void ClearDepth();

}  // namespace lumbrel
