// The device's locale, in the game's terms.
#pragma once

#include <string>

#include "core/text/language.h"

namespace lumbrel {

struct SystemLanguageHelper {
    // English when the device's language is unknown to the game.
    static Language GetLanguage();

    // Such as "pt_BR".
    static std::string GetLanguageAndRegionCode();
    static std::string GetRegionCode();
};

}  // namespace lumbrel
