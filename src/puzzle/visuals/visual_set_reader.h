// Reads a visual set from JSON; assets/visuals/README.md describes the form.
#pragma once

#include "puzzle/visuals/visual_set_so.h"

namespace lumbrel {

class Json;

// Fails through the JSON value, so that the error names the file and the field.
VisualSetSO ReadVisualSet(const Json& json, VisualSetId id);

}  // namespace lumbrel
