// A test program runs the one test it is asked for, a death test too, and asked for more, runs none and says
// how to run them through ctest.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/one_test_a_process.h"

namespace lumbrel {
namespace {

using testing::HasSubstr;
using testing::Not;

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

TEST(OneTestAProcess, ASingleTestRunsDeathTestsToo) {
    for (const char* style : {"fast", "threadsafe"}) {
        const Outcome run = RunSubject(
            std::string("--gtest_filter=SubjectDeathTest.SeesItsChildExit --gtest_death_test_style=")
            + style);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("[  PASSED  ] 1 test.")) << run.output;
    }
}

TEST(OneTestAProcess, MoreTestsRunNoneAndSayHowThroughCtest) {
    struct Case {
        const char* arguments;
        const char* command;
    };
    const Case cases[] = {
        {"", R"(--output-on-failure -R '^runner_subject\.')"},
        {"--gtest_filter=Subject.Passes --gtest_repeat=2 --gtest_shuffle --gtest_fail_fast",
         R"(-R '^runner_subject\.Subject\.Passes$' --schedule-random --stop-on-failure --repeat until-fail:2)"},
        {"--gtest_filter='Sub?ect*.*:Other.x-*Nothing*'",
         R"(-R '^runner_subject\.(Sub.ect.*\..*|Other\.x)$' -E '^runner_subject\..*Nothing')"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunSubject(c.arguments);
        EXPECT_EQ(run.exitCode, OneTestAProcess::kRefused) << c.arguments << "\n" << run.output;
        EXPECT_THAT(run.output, Not(HasSubstr(" ran\n"))) << c.arguments;
        EXPECT_THAT(run.output, Not(HasSubstr("[ RUN"))) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr("ctest --test-dir ")) << c.arguments;
        EXPECT_THAT(run.output, HasSubstr(c.command)) << c.arguments << "\n" << run.output;
    }
}

}  // namespace
}  // namespace lumbrel
