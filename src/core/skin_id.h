// The skins. Saved games hold these values and the settings store their names.
#pragma once

#include "lib/enum_helper.h"

namespace lumbrel {

LUMBREL_ENUM(SkinId, int, Undefined, Default, Boxes, Stone, Lines, Branches, Wood, BabyCubes, Outline,
             Minecraft, Ropes, Plaid, Chalk, Shabby, Monsters, Cosmic, Animals, Cards, Crystals, Diamonds,
             DirtyPaint, DirtyPaint2, HiddenTreasures, Leafs, Military, Rubic, SoftDirtyPaint, Stone2,
             TigerStone, TwoWalls, VerticalLines);

}  // namespace lumbrel
