// Collects what is logged while it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/os/log.h"

namespace lumbrel {

struct LogCapture {
    std::vector<std::string> lines;  // every level
    std::vector<std::string> errors;

    Connection connection = Log::onLine().Connect([this](Log::Level level, std::string_view text) {
        lines.emplace_back(text);
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
};

}  // namespace lumbrel
