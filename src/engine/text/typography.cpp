/*
 * Changes text to capitals by the rules of the current language, and lists the font families that
 * Pango finds.
 */
#include "engine/text/typography.h"

#include <pango/pangocairo.h>

#include "engine/text/owned.h"

namespace lumbrel {

std::string Typography::ToUpper(std::string_view text) {
    const bool keepsDots = language_ == "tr";
    std::string prepared;
    // Done beforehand because GLib follows the process locale, not language_. Bytes of longer
    // UTF-8 characters are never equal to 'i'.
    for (const char c : text) prepared += keepsDots && c == 'i' ? "İ" : std::string_view(&c, 1);

    const Owned<char, g_free> valid(g_utf8_make_valid(prepared.data(), std::ssize(prepared)));
    const Owned<char, g_free> upper(g_utf8_strup(valid.get(), -1));
    return upper.get();
}

std::vector<std::string> Typography::InstalledFamilies() {
    PangoFontFamily** list = nullptr;
    int count = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &list, &count);
    // Only the array is ours to free; the families belong to the font map.
    const Owned<PangoFontFamily*, g_free> owner(list);

    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.emplace_back(pango_font_family_get_name(list[i]));
    return names;
}

}  // namespace lumbrel
