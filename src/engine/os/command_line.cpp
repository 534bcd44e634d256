/*
 * Reads the arguments from left to right against the option table and hands each value to the
 * option's `take`. A std::exception from reading or from the program itself ends in `Run`, which
 * prints it and picks the exit code. The number parsers throw the std::invalid_argument that
 * `take` is allowed to throw, so an option can call them directly.
 */
#include "engine/os/command_line.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "engine/os/application.h"
#include "engine/text/strings.h"

namespace lumbrel {
namespace {

// What every graphics card in use can draw into.
constexpr int kLargestWindowSide = 8192;

template <class T>
T Parse(std::string_view text, std::string_view kind, T min, T max) {
    // An empty optional compares less than `min`, so text that did not parse fails the test and is
    // never dereferenced. NaN fails it too.
    if (const std::optional<T> value = TryParse<T>(text); value >= min && value <= max) return *value;
    throw std::invalid_argument(fmt::format("'{}' is not {} from {} to {}", text, kind, min, max));
}

}  // namespace

int CommandLine::Run(int argc, const char* const* argv, const std::function<void()>& run) const {
    bool isRunning = false;
    try {
        // Stays false if `Read` throws, which is how the handler tells a bad option from a failure
        // of `run`.
        isRunning = Read(argc, argv);
        if (isRunning) run();
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}{}\n", program, failure.what(), isRunning ? "" : "; try --help");
        return isRunning ? 1 : 2;
    }
}

bool CommandLine::Read(int argc, const char* const* argv) const {
    bool wantsOperand = operand.has_value();
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        if (name == "--help") PrintHelp();
        if (name == "--version") fmt::print("{} {}\n", program, Application::version());
        if (name == "--help" || name == "--version") return false;

        // `exchange` comes last, so only a bare word uses up the operand. A second one falls
        // through to the option search.
        if (!name.empty() && name[0] != '-' && std::exchange(wantsOperand, false)) {
            operand->take(name);
            continue;
        }

        const auto option = std::ranges::find(options, name, &Option::name);
        if (option == options.end()) throw std::invalid_argument(fmt::format("unknown option '{}'", name));
        const bool takesValue = !option->valueName.empty();
        // Steps on to the value. The `argc` test has to come first, because argv[argc] is a null
        // pointer.
        if (takesValue && (++i == argc || !*argv[i])) {
            throw std::invalid_argument(fmt::format("{} needs a value, {}", name, option->valueName));
        }
        try {
            option->take(takesValue ? argv[i] : "");
        } catch (const std::invalid_argument& failure) {
            throw std::invalid_argument(fmt::format("{}: {}", name, failure.what()));
        }
    }
    return true;
}

void CommandLine::PrintHelp() const {
    const auto print = [](const Option& option) {
        // Name and value are joined first, so that the padding to 21 columns covers both.
        fmt::print("  {:<21}{}\n", fmt::format("{} {}", option.name, option.valueName), option.help);
    };
    fmt::print("Usage: {} [options]{}\n{}\n\n", program, operand ? fmt::format(" [{}]", operand->name) : "",
               purpose);
    if (operand) print(*operand);
    std::ranges::for_each(options, print);
    print({"--help", "", "show this text"});
    print({"--version", "", "show the version"});
}

double ParseNumber(std::string_view text, double min, double max) {
    return Parse(text, "a number", min, max);
}

long long ParseInteger(std::string_view text, long long min, long long max) {
    return Parse(text, "a whole number", min, max);
}

int ParseWindowSide(std::string_view text) {
    return static_cast<int>(ParseInteger(text, 1, kLargestWindowSide));
}

Vec2i ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        throw std::invalid_argument(fmt::format("'{}' is not a size like 828x1472", text));
    return {ParseWindowSide(text.substr(0, cross)), ParseWindowSide(text.substr(cross + 1))};
}

}  // namespace lumbrel
