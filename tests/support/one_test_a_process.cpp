#include "support/one_test_a_process.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lumbrel::OneTestAProcess {
namespace {

// What --gtest_repeat=-1 becomes: ctest repeats a given number of times only.
constexpr int kForever = 1000000;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string Escaped(std::string_view text) {
    std::string regex;
    for (const char c : text) {
        if (std::string_view("^$.[]()|+*?\\").find(c) != std::string_view::npos) regex += '\\';
        regex += c;
    }
    return regex;
}

// The ctest regular expression that matches the tests, among ctest's names for this program's tests, that
// the framework's patterns (separated by ':', with * and ? as wildcards) match.
std::string Regex(const std::string& prefix, std::string_view patterns) {
    std::string alternatives;
    for (const std::string_view pattern : Split(patterns, ':')) {
        if (!alternatives.empty()) alternatives += '|';
        for (const char c : pattern)
            alternatives += c == '*' ? std::string(".*") : c == '?' ? std::string(".") : Escaped({&c, 1});
    }
    const bool isOne = patterns.find(':') == std::string_view::npos;
    std::string regex = "^" + Escaped(prefix) + (isOne ? alternatives : "(" + alternatives + ")") + "$";
    if (regex.ends_with(".*$")) regex.resize(regex.size() - 3);
    return regex;
}

std::string Quoted(std::string_view text) {
    if (text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./=:+")
        == std::string_view::npos)
        return std::string(text);
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The build folder as the reader would type it: relative where it lies within the current folder.
std::string Shown(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    const std::filesystem::path relative = error ? folder : folder.lexically_relative(here);
    return relative.empty() || *relative.begin() == ".." ? folder.string() : relative.string();
}

// The ctest command that runs what the framework's flags select, each test in a process of its own.
// tests/CMakeLists.txt names the tests of a program FOLDER_tests "FOLDER.SUITE.NAME".
std::string CtestCommand(const std::string& program) {
    const std::string name = std::filesystem::path(program).filename().string();
    const std::string prefix = (name.ends_with("_tests") ? name.substr(0, name.size() - 6) : name) + ".";

    const std::string& filter = GTEST_FLAG_GET(filter);
    const std::size_t minus = filter.find('-');
    const std::string_view positive = std::string_view(filter).substr(0, minus);
    std::string command = "ctest --test-dir " + Quoted(Shown(LUMBREL_BUILD_FOLDER)) + " --output-on-failure";
    command +=
        " -R " + Quoted(Regex(prefix, minus != std::string::npos && positive.empty() ? "*" : positive));
    if (minus != std::string::npos) command += " -E " + Quoted(Regex(prefix, filter.substr(minus + 1)));
    if (GTEST_FLAG_GET(shuffle)) command += " --schedule-random";
    if (GTEST_FLAG_GET(fail_fast)) command += " --stop-on-failure";
    if (const int repeat = GTEST_FLAG_GET(repeat); repeat != 1)
        command += fmt::format(" --repeat until-fail:{}", repeat < 0 ? kForever : repeat);
    return command;
}

std::string FirstSelected(const testing::UnitTest& unit) {
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (suite.GetTestInfo(j)->should_run())
                return fmt::format("{}.{}", suite.name(), suite.GetTestInfo(j)->name());
    }
    return {};
}

// The framework has chosen its tests when the program starts, and runs none before that event ends.
class Refuser : public testing::EmptyTestEventListener {
public:
    explicit Refuser(std::string program) : program_(std::move(program)) {}

    void OnTestProgramStart(const testing::UnitTest& unit) override {
        // The child of a death test runs its one test, whatever else its parent's flags ask for.
        if (!GTEST_FLAG_GET(internal_run_death_test).empty()) return;
        const int tests = unit.test_to_run_count(), repeat = GTEST_FLAG_GET(repeat);
        if (tests == 0 || (tests == 1 && repeat == 1)) return;

        const std::string asked = fmt::format("{} test{}{}", tests, tests == 1 ? "" : "s",
                                              repeat == 1  ? ""
                                              : repeat < 0 ? " over and over"
                                                           : fmt::format(" {} times", repeat));
        std::fflush(stdout);
        fmt::print(
            stderr,
            "{0} runs one test a process, as ctest runs them, so that no test sees what another left.\n"
            "It was asked for {1} and ran none. Run them through ctest:\n    {2}\n"
            "or one at a time here, as under a debugger:\n    {3} --gtest_filter={4}\n",
            program_, asked, CtestCommand(program_), Quoted(program_), Quoted(FirstSelected(unit)));
        std::fflush(stderr);
        std::exit(kRefused);
    }

private:
    const std::string program_;
};

}  // namespace

void Enforce(const char* program) {
    testing::UnitTest::GetInstance()->listeners().Append(new Refuser(program));
}

}  // namespace lumbrel::OneTestAProcess
