#include "engine/os/log.h"

#include <fmt/format.h>

#include <cstdio>

namespace lumbrel::Log {
namespace {

Level printLevel = Level::Warning;

// Lines quote files and replies, and a terminal would obey the control codes in them.
void DisarmControlCodes(fmt::memory_buffer& line) {
    constexpr unsigned char kDelete = 0x7F;
    constexpr unsigned char kUpperControlsLead = 0xC2;  // U+0080 to U+009F are C2 80 to C2 9F
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = line[i];
        if ((c < ' ' && c != '\n') || c == kDelete) line[i] = '?';
        if (c == kUpperControlsLead && i + 1 < line.size() && (line[i + 1] & 0xE0) == 0x80)
            line[i] = line[i + 1] = '?';
    }
}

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
    DisarmControlCodes(line);
    if (level >= printLevel) {
        constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
    onLine()(level, {line.data(), line.size()});
}

}  // namespace lumbrel::Log
