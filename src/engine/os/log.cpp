#include "engine/os/log.h"

#include <fmt/format.h>

#include <cstdio>

namespace lumbrel::Log {
namespace {

Level printLevel = Level::Warning;

}  // namespace

Signal<Level, std::string_view>& onLine() {
    // Never destroyed: destructors of other statics may still log.
    static auto* const signal = new Signal<Level, std::string_view>;
    return *signal;
}

void setPrintLevel(Level level) {
    printLevel = level;
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer line;  // on the stack for all but very long lines
    fmt::vformat_to(fmt::appender(line), format, args);
    if (level >= printLevel) {
        constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
    onLine()(level, {line.data(), line.size()});
}

}  // namespace lumbrel::Log
