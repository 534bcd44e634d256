// The things that a board is made of, each built afresh under a parent. The editor uses them too.
#pragma once

#include "puzzle/view/crystals/board_crystals.h"

namespace lumbrel {

class BoardTile;
class Camera;
class CrystalParticle;
class LineRenderer;
class Text;
class TowerView;

namespace BoardTemplates {

// Degrees down. With the board's top tilt, the view is all but straight down.
inline constexpr float kCameraPitch = 35;

// The layers of a tower's three boxes, from the tower itself to the widest.
enum Layer { kTowerLayer = 8, kNearTowerLayer, kReachLayer };

TowerView& Tower(SceneObject& parent);
Template<BoardTile> Tile();
LineRenderer& OutlineLoop(SceneObject& parent);
Text& HeightLabel(SceneObject& parent);

// Not yet coloured: see CrystalMaterials::UpdateColors.
CrystalMaterials MakeCrystalMaterials();
Template<CrystalView> Crystal(const CrystalMaterials& materials, const Camera& camera);
Template<CrystalParticle> Particle(const CrystalMaterials& materials);

}  // namespace BoardTemplates
}  // namespace lumbrel
