// The baker's steps. Each turns some sources into assets, and gives the same bytes every time.
// To add one, declare it here and list it in main.cpp.
#pragma once

#include <filesystem>

namespace lumbrel::baker {

struct Folders {
    std::filesystem::path content;
    std::filesystem::path assets;
};

// Every folder of drawings in content/sprites becomes an atlas in assets/sprites/1x and 2x.
void BakeSprites(const Folders& folders);

// Every drawing in content/drawable becomes a picture of the same size in assets/drawable.
void BakeDrawables(const Folders& folders);

// Likewise content/board, the tiles and the crystals' sparks, into assets/board.
void BakeBoard(const Folders& folders);

// The drawings of content/background become the glow and the atlas of particles in assets/visuals.
void BakeBackground(const Folders& folders);

// The recipes of content/sounds.json become the clips in assets/audio.
void BakeSounds(const Folders& folders);

// Every drawing in content/strips becomes a skin's strip in assets/visuals/strips.
void BakeStrips(const Folders& folders);

// The skins, as the game reads them, become the atlas "skins" in assets/sprites/1x and 2x. It needs the
// strips.
void BakeSkinIcons(const Folders& folders);

}  // namespace lumbrel::baker
