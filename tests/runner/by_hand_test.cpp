// A test program run by hand, with many tests, gives the verdict that ctest gives it: each test runs in a
// process of its own, and a failure or a crash of any is reported and fails the run.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "support/temp_folder.h"

namespace lumbrel {
namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode = -1;
    std::string output;
};

Outcome RunSubject(const std::string& arguments) {
    const std::string command = "'" LUMBREL_RUNNER_SUBJECT "' " + arguments + " 2>&1";
    FILE* const pipe = popen(command.c_str(), "r");
    Outcome run;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ByHand, TestsThatPassAloneStillPassTogether) {
    struct Case {
        const char* arguments;
        const char* summary;
    };
    const Case cases[] = {
        {"--gtest_filter=Alone.*", "[  PASSED  ] 3 tests."},
        {"--gtest_filter=Alone.*:Faults.IsSkipped", "[  SKIPPED ] 1 test, listed below:"},
        {"--gtest_filter=Alone.*:*DeathTest.* --gtest_death_test_style=threadsafe", "[  PASSED  ] 4 tests."},
        {"--gtest_filter=Alone.* --gtest_shuffle --gtest_random_seed=7",
         "Note: Randomizing tests' orders with a seed of 7 ."},
        {"--gtest_filter=Alone.First --gtest_repeat=3", "Repeating all tests (iteration 3)"},
        {"--gtest_filter=Alone.* --gtest_repeat=2 --gtest_shuffle", "Repeating all tests (iteration 2)"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunSubject(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments << "\n" << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.summary)) << c.arguments;
        EXPECT_THAT(run.output, testing::Not(HasSubstr("FAILED"))) << c.arguments;
    }
}

TEST(ByHand, EveryFailureIsNamedAndFailsTheRun) {
    const Outcome run = RunSubject("");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 4 tests."));
    EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] Faults.Fails\n"));
    EXPECT_THAT(run.output, HasSubstr("[  FAILED  ] Faults.Crashes (crashed: Aborted)\n"));
    EXPECT_THAT(run.output, HasSubstr("as it was told"));  // what the failed test printed
    EXPECT_THAT(run.output, HasSubstr(" 2 FAILED TESTS"));
}

TEST(ByHand, ASingleTestRunsAsItAlwaysHas) {
    const Outcome run = RunSubject("--gtest_filter=Faults.Fails");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("[==========] Running 1 test from 1 test suite."));
    EXPECT_THAT(run.output, testing::Not(HasSubstr("process of its own")));
}

TEST(ByHand, TheReportHoldsEveryTestOnce) {
    const TempFolder folder;
    for (const char* format : {"xml", "json"}) {
        const std::string report = (folder.path() / "report.").string() + format;
        const Outcome run = RunSubject(fmt::format("--gtest_output={}:{}", format, report));
        EXPECT_EQ(run.exitCode, 1) << run.output;

        std::ifstream file(report);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const bool isXml = std::string_view(format) == "xml";
        EXPECT_THAT(text, HasSubstr(isXml ? R"(tests="7" failures="2")" : R"("tests": 7,)")) << text;
        EXPECT_THAT(text, HasSubstr(isXml ? R"(failures="2")" : R"("failures": 2,)")) << text;
        EXPECT_THAT(text, HasSubstr("crashed: Aborted")) << text;
        for (const char* test : {"First", "Second", "Third", "SeesItsChildExit", "Fails", "IsSkipped"})
            EXPECT_THAT(text, HasSubstr(isXml ? fmt::format(R"(name="{}")", test)
                                              : fmt::format(R"("name": "{}")", test)))
                << text;
    }
}

}  // namespace
}  // namespace lumbrel
