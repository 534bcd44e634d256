// The program's log: lines of text at three levels, written to standard error and offered to listeners.
// Control codes other than the line break come out as question marks.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

#include "engine/scene/signal.h"

namespace lumbrel::Log {

enum class Level { Info, Warning, Error };

// Raised for every line, printed or not.
Signal<Level, std::string_view>& onLine();

// Lines below this level are not printed. Warning at start.
void setPrintLevel(Level level);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

inline void Exception(const std::exception& failure) {
    Error("{}", failure.what());
}

}  // namespace lumbrel::Log
