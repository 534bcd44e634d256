// A program's options, as a table that both reads them and describes them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace lumbrel {

struct CommandLine {
    struct Option {
        std::string_view name;       // "--size"
        std::string_view valueName;  // "WxH"; empty when it takes no value
        std::string_view help;
        // Throws std::invalid_argument for a value that it cannot use.
        std::function<void(std::string_view value)> take;
    };

    std::string_view program;
    std::string_view purpose;
    std::vector<Option> options;
    // One argument that is no option, if the program takes one. Its name is what the help calls it.
    std::optional<Option> operand;

    // Answers --help and --version; otherwise takes the options and calls `run`. Gives the exit code: 2 for a
    // bad option and 1 when `run` throws, each after one line on standard error.
    int Run(int argc, const char* const* argv, const std::function<void()>& run) const;

private:
    // False when the program has already done all that was asked.
    bool Read(int argc, const char* const* argv) const;
    void PrintHelp() const;
};

// These throw std::invalid_argument, saying what was expected.
double ParseNumber(std::string_view text, double min, double max);
long long ParseInteger(std::string_view text, long long min, long long max);
int ParseWindowSide(std::string_view text);
Vec2i ParseWindowSize(std::string_view text);  // "828x1472"

}  // namespace lumbrel
