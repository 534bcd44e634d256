// A text of the texts table with its {0} and {1} filled in.
#pragma once

#include <fmt/format.h>

#include "core/text/locale.h"
#include "engine/os/log.h"

namespace lumbrel {

template <class... Args>
std::string FilledText(std::string_view key, const Args&... args) {
    const std::string text = Locale::GetString(key);
    try {
        return fmt::format(fmt::runtime(text), args...);
    } catch (const fmt::format_error& mistake) {
        Log::Error("Text {}: {}", key, mistake.what());
        return text;
    }
}

}  // namespace lumbrel
