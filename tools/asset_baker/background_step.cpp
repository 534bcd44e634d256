/*
 * Renders the background's glow to a picture of its own and packs its particles into one atlas,
 * both in the visuals folder.
 */
#include "asset_baker/atlas.h"
#include "asset_baker/steps.h"

namespace lumbrel::baker {

void BakeBackground(const Folders& folders) {
    constexpr int kPixelsPerUnit = 2;
    const std::filesystem::path from = folders.content / "background", to = folders.assets / "visuals";
    WritePng(RenderSvgFile(from / "glow.svg"), to / "glow.png");
    WriteAtlas(RenderDrawings(from / "particles", kPixelsPerUnit), kPixelsPerUnit, to, "particles");
}

}  // namespace lumbrel::baker
