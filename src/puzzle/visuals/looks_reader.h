// Reads the catalogue of tower looks and the skins from JSON; assets/visuals/README.md describes the form.
// Both fail through the JSON value, so that the error names the file and the field.
#pragma once

#include "puzzle/visuals/skins_collection_so.h"
#include "puzzle/visuals/tower_colors_collection_so.h"

namespace lumbrel {

class Json;
class VisualSetsCollectionSO;

TowerColorsCollectionSO ReadTowerColors(const Json& json);

// The skins point into `visualSets`.
SkinsCollectionSO ReadSkins(const Json& json, const VisualSetsCollectionSO& visualSets);

}  // namespace lumbrel
