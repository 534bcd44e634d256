// The one font of the operating system that all labels are set in.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "lib/enum_helper.h"

namespace lumbrel {

class SystemFont {
public:
    LUMBREL_NESTED_ENUM(FontType, int, Auto, Android, iOS);

    // Tried in this order.
    static constexpr std::array<std::string_view, 3> autoFontNames = {"Roboto", "Helvetica", "Arial"};

    static inline Signal<> onFontChanged;

    // Takes the first of the names that is installed, whatever the type.
    static void Load(FontType fontType);

    // The family's name; empty until one is loaded.
    static std::string_view font() { return font_; }
    static FontType fontType() { return fontType_; }

private:
    static inline std::string_view font_;
    static inline FontType fontType_ = FontType::Auto;
};

// For laying scenes out: previews a platform's font. The running game never calls it.
class EditorFontChanger final : public Component {
public:
    SystemFont::FontType fontType = SystemFont::FontType::Auto;

    void OnSceneEdited() const {
        if (fontType != SystemFont::fontType()) SystemFont::Load(fontType);
    }
};

}  // namespace lumbrel
