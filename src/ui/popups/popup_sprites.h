// The pictures of the popups' buttons.
#pragma once

#include <optional>
#include <string>

#include "ui/popups/popup_parameters.h"

namespace lumbrel {

struct PopupSprites {
    // The picture's name in the atlas; nothing for a button sprite that has none.
    static std::optional<std::string> Get(PopupParameters::ButtonSprite sprite) {
        using enum PopupParameters::ButtonSprite;
        if (sprite == None || sprite == Music || Name(sprite).empty()) return std::nullopt;
        return std::string("Icon").append(Name(sprite));
    }
};

}  // namespace lumbrel
