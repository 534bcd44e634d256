#include "core/global_config.h"

namespace lumbrel {

using enum GameMode;
using enum SkinId;

std::vector<GameMode> GlobalConfig::AvailableModes = {Tutorial, TutorialRaise, Normal, Hard, Raise, Moves};
std::vector<GameMode> GlobalConfig::MainMenuModes = {Normal, Hard, Raise, Moves};

std::map<GameMode, int> GlobalConfig::TotalAvailableLevels = {
    {Normal, 1500}, {Hard, 1500}, {Raise, 2500}, {Moves, 500}};

std::vector<SkinId> GlobalConfig::SkinsOrderInStore = {
    Default, Cosmic,         Outline,       Ropes,           BabyCubes, Shabby,     Branches, Wood,
    Lines,   Plaid,          Boxes,         Chalk,           Cards,     Stone,      Monsters, Minecraft,
    Stone2,  SoftDirtyPaint, VerticalLines, HiddenTreasures, Crystals,  DirtyPaint, Diamonds, Leafs,
    Animals, Rubic,          Military,      TigerStone,      TwoWalls,  DirtyPaint2};

// A list of its own, so that a shorter shop from the remote configuration leaves the player's skin known.
std::vector<SkinId> GlobalConfig::AllSkins = SkinsOrderInStore;

}  // namespace lumbrel
