/*
 * Picks the labels' font from the installed families and announces it.
 */
#include "core/text/system_font.h"

#include <algorithm>

#include "engine/os/log.h"
#include "engine/text/typography.h"

namespace lumbrel {

void SystemFont::Load(FontType fontType) {
    const std::vector<std::string> installed = Typography::InstalledFamilies();
    const auto name = std::ranges::find_first_of(autoFontNames, installed);
    if (name == autoFontNames.end()) {
        Log::Error("Can't find font");
        return;
    }
    // Views a literal in autoFontNames, so it stays valid after the local list of families is
    // gone.
    font_ = *name;
    Log::Info("Loaded font: {}", font_);
    fontType_ = fontType;
    onFontChanged();
}

}  // namespace lumbrel
