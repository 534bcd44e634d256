/*
 * Reads the visual files while the members are being initialised. They are built in the order the
 * class declares them, whatever the order of this list, and visualSets must stay declared before
 * skins because ReadSkins uses it.
 */
#include "puzzle/visuals/visual_assets.h"

#include "engine/os/storage/json.h"
#include "puzzle/visuals/looks_reader.h"
#include "puzzle/visuals/visual_set_reader.h"

namespace lumbrel {
namespace {

Json Load(const std::string& name) {
    return Json::Load(Files::Asset("visuals/" + name + ".json"));
}

std::vector<VisualSetSO> LoadVisualSets() {
    std::vector<VisualSetSO> sets;
    for (const VisualSetId id : EnumHelper<VisualSetId>::Values()) {
        // Undefined is no set of its own, so no file is sought for it.
        if (id != VisualSetId::Undefined)
            sets.push_back(ReadVisualSet(Load("sets/" + std::string(Name(id))), id));
    }
    return sets;
}

}  // namespace

VisualAssets::VisualAssets()
    : towerColors(ReadTowerColors(Load("tower_colors"))),
      visualSets(LoadVisualSets()),
      mainMenuVisualSet(ReadVisualSet(Load("sets/MainMenu"), VisualSetId::Undefined)),
      skins(ReadSkins(Load("skins"), visualSets)) {}

}  // namespace lumbrel
