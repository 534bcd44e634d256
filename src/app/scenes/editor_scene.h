// The level editor's one scene: the flat editing grid, the board in 3D beside it, and the controls.
#pragma once

#include <filesystem>

#include "engine/math/vector.h"

namespace lumbrel {

// What the layout is made for. It fits itself into a window of any other size.
inline constexpr Vec2i kEditorWindowSize{1280, 760};

// For working on one board record, which need not exist yet.
void StartEditor(const std::filesystem::path& file);

}  // namespace lumbrel
