// How heavy the strokes of a font are.
#pragma once

namespace lumbrel {

// The values are those that font files declare.
enum class FontWeight { Regular = 400, Medium = 500, Bold = 700 };

}  // namespace lumbrel
