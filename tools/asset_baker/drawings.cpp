// The steps that only render drawings.

#include <fmt/core.h>

#include "asset_baker/atlas.h"
#include "asset_baker/steps.h"
#include "engine/os/storage/files.h"

namespace lumbrel::baker {
namespace {

// A picture for each drawing, in the folder of the same name.
void BakePictures(const Folders& folders, const char* folder) {
    // The file name is kept and only its ending changes, so "a.svg" in the content folder becomes
    // "a.png" in the assets folder.
    for (const auto& file : Files::List(folders.content / folder, ".svg")) {
        Picture picture = RenderSvgFile(file);
        BleedColors(picture);
        WritePng(picture, folders.assets / folder / file.filename().replace_extension(".png"));
    }
}

}  // namespace

void BakeSprites(const Folders& folders) {
    for (const auto& atlas : Files::List(folders.content / "sprites", "")) {
        // Each subfolder becomes an atlas of its own name; files lying beside them are passed
        // over.
        if (!is_directory(atlas)) continue;
        // The drawings are rendered anew for each scale, not enlarged, so the 2x atlas is as sharp
        // as its pixels allow.
        for (const int scale : {1, 2}) {
            WriteAtlas(RenderDrawings(atlas, scale), scale,
                       folders.assets / fmt::format("sprites/{}x", scale), atlas.filename().string());
        }
    }
}

void BakeDrawables(const Folders& folders) {
    BakePictures(folders, "drawable");
}

void BakeBoard(const Folders& folders) {
    BakePictures(folders, "board");
}

void BakeBackground(const Folders& folders) {
    // Goes to both the rendering and the atlas, whose JSON must state the scale the particles were
    // drawn at.
    constexpr int kPixelsPerUnit = 2;
    const std::filesystem::path from = folders.content / "background", to = folders.assets / "visuals";
    WritePng(RenderSvgFile(from / "glow.svg"), to / "glow.png");
    WriteAtlas(RenderDrawings(from / "particles", kPixelsPerUnit), kPixelsPerUnit, to, "particles");
}

// Written just as rendered, without the colour bleeding that BakePictures does.
void BakeStrips(const Folders& folders) {
    for (const auto& file : Files::List(folders.content / "strips", ".svg")) {
        WritePng(RenderSvgFile(file),
                 folders.assets / "visuals/strips" / file.filename().replace_extension(".png"));
    }
}

}  // namespace lumbrel::baker
