/*
 * Runs the selected tests one after another, each in a fresh process of this same program, and
 * prints and reports the results as one run. RunInChildren gets the selection from the framework
 * and has a Run go through it once an iteration. For each test, Run spawns a child, waits for it
 * and judges it by its exit status and the word it left in an outcome file. ReportToParent is the
 * child's side: called before the tests run, it adds the listener that writes that word to the
 * file named in an environment variable.
 */
#include "support/test_processes.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <string_view>
#include <thread>

#include "support/joined_report.h"
#include "support/temp_folder.h"

extern char** environ;

namespace lumbrel::TestProcesses {
namespace {

using Clock = std::chrono::steady_clock;

// Names the file where a child writes how its test went.
constexpr const char* kOutcomeVariable = "LUMBREL_TEST_OUTCOME";
// As long as ctest lets a test run.
constexpr auto kTimeout = std::chrono::seconds(600);
constexpr auto kPollInterval = std::chrono::milliseconds(1);
// Seeds run from 1 to this, as the test framework's own do.
constexpr int kMaxSeed = 99999;

// The flags that the parent carries out itself rather than hand on to each child.
constexpr std::string_view kParentFlags[] = {
    "filter", "shuffle", "random_seed", "repeat", "also_run_disabled_tests", "output", "fail_fast"};
// Variables by which a child would run some other selection, or write where the parent writes.
constexpr std::string_view kParentVariables[] = {"GTEST_OUTPUT", "GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX",
                                                 kOutcomeVariable};

struct Test {
    std::string suite, name;

    std::string fullName() const { return suite + "." + name; }
};

enum class Verdict { Passed, Skipped, Failed };

// The default, Failed with an empty why, stands for a failure that the test reported itself.
// RunInChild takes an empty why to mean that the child's own report can be used.
struct Outcome {
    Verdict verdict = Verdict::Failed;
    std::string why;  // for a failure that the test did not report itself
    std::chrono::milliseconds time{};
};

// The child being waited for, so that a signal that ends the parent ends it too.
volatile std::sig_atomic_t runningChild = 0;

// The child leads a process group of its own, so Ctrl-C in the terminal does not reach it; the
// negative pid signals that whole group. The default action is then restored so that raise() ends
// this process by the same signal.
void PassOn(int signal) {
    if (runningChild) kill(-runningChild, signal);
    std::signal(signal, SIG_DFL);
    raise(signal);
}

bool IsParentFlag(std::string_view argument) {
    for (const std::string_view flag : kParentFlags) {
        const std::string name = "--gtest_" + std::string(flag);
        if (argument == name || argument.starts_with(name + "=")) return true;
    }
    return false;
}

// The '=' must follow the name at once: GTEST_OUTPUT=xml is dropped, GTEST_OUTPUT_X=1 stays.
bool IsParentVariable(std::string_view entry) {
    for (const std::string_view name : kParentVariables)
        if (entry.starts_with(name) && entry.substr(name.size()).starts_with('=')) return true;
    return false;
}

std::string Count(std::size_t count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

// A file that cannot be opened reads as empty, which Judge takes to mean that the child left no
// word.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The framework picks its tests only as it runs them, so it lists them here, out of sight.
std::vector<Test> SelectedTests() {
    // With an output format set, listing would also write the list to the report's file. The flag
    // is put back below because Run reads it.
    const std::string output = GTEST_FLAG_GET(output);
    GTEST_FLAG_SET(output, "");
    GTEST_FLAG_SET(list_tests, true);
    // Flushed before and after the switch: text buffered earlier must reach the real stdout, and
    // the list must not come out once stdout is restored.
    std::fflush(stdout);
    const int shown = dup(STDOUT_FILENO), hidden = open("/dev/null", O_WRONLY);
    dup2(hidden, STDOUT_FILENO);
    // With list_tests set this runs no test, but it applies the filter, the sharding and the flag
    // for disabled tests, which settles should_run() below.
    [[maybe_unused]] const int listed = RUN_ALL_TESTS();
    std::fflush(stdout);
    dup2(shown, STDOUT_FILENO);
    close(hidden);
    close(shown);
    GTEST_FLAG_SET(list_tests, false);
    GTEST_FLAG_SET(output, output);

    std::vector<Test> tests;
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (test.should_run()) tests.push_back({suite.name(), test.name()});
        }
    }
    return tests;
}

int FirstSeed() {
    const int flag = GTEST_FLAG_GET(random_seed);
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // Zero asks for a seed from the clock. Other values are brought into 1 to kMaxSeed: 42 stays
    // 42, 99999 stays 99999, 100000 becomes 1.
    const unsigned raw = flag ? static_cast<unsigned>(flag) : static_cast<unsigned>(now.count());
    return static_cast<int>((raw - 1U) % kMaxSeed) + 1;
}

// The same seed gives the same order.
void Shuffle(std::vector<Test>& tests, int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    // Fisher-Yates from the back: place i - 1 gets one of the first i tests. The standard fixes
    // the numbers of mt19937, and a plain remainder, unlike a standard distribution, gives the
    // same order with any library.
    for (std::size_t i = tests.size(); i > 1; --i) std::swap(tests[i - 1], tests[random() % i]);
}

class Run {
public:
    // `arguments` must hold at least the program's name, which is no parent flag and so stays
    // first in passedOn_ and becomes the child's argv[0].
    explicit Run(const std::vector<std::string>& arguments)
        : program_(arguments.front()),
          report_(JoinedReport::Asked(GTEST_FLAG_GET(output), program_)),
          isBrief_(GTEST_FLAG_GET(brief)) {
        for (const std::string& argument : arguments)
            if (!IsParentFlag(argument)) passedOn_.push_back(argument);
        for (char** entry = environ; *entry; ++entry)
            if (!IsParentVariable(*entry)) environment_.emplace_back(*entry);
    }

    // Gives whether every test passed.
    bool Iterate(std::vector<Test> tests, int iteration, int repeat, int& seed) {
        if (repeat != 1) std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
        if (GTEST_FLAG_GET(filter) != "*")
            std::printf("Note: Google Test filter = %s\n", GTEST_FLAG_GET(filter).c_str());
        if (GTEST_FLAG_GET(shuffle)) {
            std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
            Shuffle(tests, seed);
            // The next iteration gets the next seed, and 99999 is followed by 1. As `tests` is a
            // copy, each shuffle starts from the framework's order.
            seed = seed % kMaxSeed + 1;
        }
        std::set<std::string> suites;
        for (const Test& test : tests) suites.insert(test.suite);
        std::printf("[==========] Running %s from %s, each in a process of its own.\n",
                    Count(tests.size(), "test").c_str(), Count(suites.size(), "test suite").c_str());

        const Clock::time_point start = Clock::now();
        std::size_t passed = 0;
        std::vector<std::string> skipped, failed;
        for (const Test& test : tests) {
            const Outcome outcome = RunInChild(test);
            if (outcome.verdict == Verdict::Passed) ++passed;
            if (outcome.verdict == Verdict::Skipped) skipped.push_back(test.fullName());
            if (outcome.verdict == Verdict::Failed)
                failed.push_back(test.fullName() + (outcome.why.empty() ? "" : " (" + outcome.why + ")"));
            // Ends this iteration; RunInChildren then ends the repeats.
            if (!failed.empty() && GTEST_FLAG_GET(fail_fast)) break;
        }
        const auto time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);

        std::printf("[==========] %s from %s ran. (%lld ms total)\n",
                    Count(passed + skipped.size() + failed.size(), "test").c_str(),
                    Count(suites.size(), "test suite").c_str(), static_cast<long long>(time.count()));
        std::printf("[  PASSED  ] %s.\n", Count(passed, "test").c_str());
        for (const auto& [tag, names] : {std::pair("SKIPPED", &skipped), std::pair("FAILED", &failed)}) {
            if (names->empty()) continue;
            std::printf("[  %-7s ] %s, listed below:\n", tag, Count(names->size(), "test").c_str());
            for (const std::string& name : *names) std::printf("[  %-7s ] %s\n", tag, name.c_str());
        }
        if (!failed.empty())
            std::printf("\n%2zu FAILED %s\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
        std::fflush(stdout);
        // Written after each iteration, not once at the end, because an endless repeat may never
        // get there.
        if (report_ && !report_->Write())
            std::fprintf(stderr, "Cannot write the report that --gtest_output asks for\n");
        return failed.empty();
    }

private:
    // The child's output goes to a file and is shown only if the test fails; a pass or a skip
    // takes one closing line, or none when brief.
    Outcome RunInChild(const Test& test) {
        const std::string name = test.fullName();
        if (!isBrief_) std::printf("[ RUN      ] %s\n", name.c_str());
        std::fflush(stdout);

        // The count runs on across iterations, so no child meets files of an earlier one.
        const std::string index = std::to_string(children_++);
        const std::filesystem::path output = scratch_.path() / ("output-" + index),
                                    said = scratch_.path() / ("outcome-" + index),
                                    report = scratch_.path() / ("report-" + index);
        std::vector<std::string> arguments = passedOn_;
        // Given outright, these also override GTEST_FILTER and GTEST_REPEAT, which stay in the
        // environment. A child that comes to RunInChildren with them finds one test to run once
        // and starts no children of its own.
        arguments.insert(arguments.end(), {"--gtest_filter=" + name, "--gtest_repeat=1"});
        if (GTEST_FLAG_GET(also_run_disabled_tests))
            arguments.emplace_back("--gtest_also_run_disabled_tests");
        if (report_) arguments.push_back(report_->FlagFor(report));
        std::vector<std::string> environment = environment_;
        environment.push_back(std::string(kOutcomeVariable) + "=" + said.string());

        const Clock::time_point start = Clock::now();
        const std::optional<int> status = Spawn(arguments, environment, output);
        Outcome outcome = Judge(status, ReadAll(said));
        outcome.time = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);

        // With a why, the child's report may be missing or may not tell of the failure, so the
        // test is entered with the reason instead. A time of 1500 ms goes in as 1.5 s.
        if (report_ && outcome.why.empty()) report_->Take(report);
        if (report_ && !outcome.why.empty())
            report_->TakeLost(test.suite, test.name, outcome.why, outcome.time.count() / 1000.0);

        const long long milliseconds = outcome.time.count();
        if (outcome.verdict == Verdict::Failed) {
            if (isBrief_) std::printf("[ RUN      ] %s\n", name.c_str());
            std::fflush(stdout);
            // What the child printed up to the start of its test repeats what this process printed.
            std::string shown = ReadAll(output);
            // Where this line is missing, as when the child is brief or died before its test, the
            // output is shown whole.
            const std::string begun = "[ RUN      ] " + name + "\n";
            if (const std::size_t start = shown.find(begun); start != std::string::npos)
                shown.erase(0, start + begun.size());
            std::fwrite(shown.data(), 1, shown.size(), stdout);
            if (!shown.empty() && shown.back() != '\n') std::printf("\n");
            std::printf("[  FAILED  ] %s (%s%lld ms)\n", name.c_str(),
                        outcome.why.empty() ? "" : (outcome.why + ", ").c_str(), milliseconds);
        } else if (!isBrief_) {
            std::printf("[  %-7s ] %s (%lld ms)\n",
                        outcome.verdict == Verdict::Passed ? "     OK" : "SKIPPED", name.c_str(),
                        milliseconds);
        }
        std::fflush(stdout);
        // A child that crashed may have left no outcome or report; remove() does not throw for a
        // missing file.
        for (const auto& file : {output, said, report}) std::filesystem::remove(file);
        return outcome;
    }

    // Gives the child's wait status, or nothing where it ran out of time.
    std::optional<int> Spawn(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment,
                             const std::filesystem::path& output) {
        // These point into the caller's strings, which must stay unchanged until posix_spawn
        // returns.
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // The actions run in the order added, so stderr joins the file that stdout has just been
        // opened on.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // A group of its own, so that a hung test goes with all that it started.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        pid_t child = 0;
        // /proc/self/exe is this very program, even where argv[0] is a bare name or the current
        // folder has changed.
        const int error =
            posix_spawn(&child, "/proc/self/exe", &actions, &attributes, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (error) {
            std::fprintf(stderr, "Cannot start %s: %s\n", program_.c_str(), std::strerror(error));
            // Made up as the wait status of exit code 127, so that Judge can read it like a
            // child's: with no word written, the test fails with "exit code 127".
            return W_EXITCODE(127, 0);
        }

        runningChild = child;
        const Clock::time_point deadline = Clock::now() + kTimeout;
        int status = 0;
        for (;;) {
            // Gives 0 while the child still runs. WNOHANG keeps the call from blocking, so that
            // the deadline can be checked.
            const pid_t done = waitpid(child, &status, WNOHANG);
            if (done == child || (done < 0 && errno != EINTR)) break;
            if (Clock::now() > deadline) {
                // The negative pid kills the whole group. The wait that follows reaps the child,
                // which would otherwise stay a zombie.
                kill(-child, SIGKILL);
                waitpid(child, &status, 0);
                runningChild = 0;
                return std::nullopt;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        // The child is reaped and its pid may go to another process, which PassOn must not signal.
        runningChild = 0;
        return status;
    }

    // The order matters: a missing status must be caught before it is read, and a signal before
    // the exit code, which a killed child does not have. Exit code 1 with "failed" is an ordinary
    // failure; with no word it gives "exit code 1"; with "passed" it gives "exit code 1 after the
    // test passed".
    static Outcome Judge(std::optional<int> status, const std::string& said) {
        const std::string word = said.substr(0, said.find('\n'));
        if (!status) return {.why = fmt::format("timed out after {} s", kTimeout.count())};
        if (WIFSIGNALED(*status)) return {.why = fmt::format("crashed: {}", strsignal(WTERMSIG(*status)))};
        const int code = WEXITSTATUS(*status);
        if (code != 0 && word == "failed") return {};
        if (code != 0 && word.empty()) return {.why = fmt::format("exit code {}", code)};
        if (code != 0) return {.why = fmt::format("exit code {} after the test {}", code, word)};
        if (word == "passed") return {.verdict = Verdict::Passed};
        if (word == "skipped") return {.verdict = Verdict::Skipped};
        return {.why = "ran no test"};
    }

    // Declared before report_, whose initializer reads it.
    const std::string program_;
    std::optional<JoinedReport> report_;
    const bool isBrief_;
    std::vector<std::string> passedOn_, environment_;
    const TempFolder scratch_;
    int children_ = 0;
};

class OutcomeWriter : public testing::EmptyTestEventListener {
public:
    explicit OutcomeWriter(std::string file) : file_(std::move(file)) {}

    void OnTestEnd(const testing::TestInfo& test) override {
        const testing::TestResult& result = *test.result();
        // The stream is a temporary, closed at the end of the statement, so the word is in the
        // file even if the process crashes right after.
        std::ofstream(file_, std::ios::app) << (result.Failed()    ? "failed"
                                                : result.Skipped() ? "skipped"
                                                                   : "passed")
                                            << '\n';
    }

private:
    const std::string file_;
};

}  // namespace

// Gives 0 if the tests passed and 1 if not, or nothing where it started no child. The framework
// must have read its flags before this is called.
std::optional<int> RunInChildren(const std::vector<std::string>& arguments) {
    if (GTEST_FLAG_GET(list_tests) || !GTEST_FLAG_GET(internal_run_death_test).empty()) return std::nullopt;
    const std::vector<Test> tests = SelectedTests();
    const int repeat = GTEST_FLAG_GET(repeat);
    if (tests.empty() || (tests.size() == 1 && repeat == 1)) return std::nullopt;

    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, PassOn);
    Run run(arguments);
    int seed = FirstSeed();
    bool passed = true;
    // A negative repeat goes on until a signal, or a failure under fail_fast; zero runs nothing
    // and gives 0.
    for (int iteration = 0; repeat < 0 || iteration < repeat; ++iteration) {
        // Iterate stands first in the && so that it still runs after an earlier iteration failed.
        passed = run.Iterate(tests, iteration, repeat, seed) && passed;
        if (!passed && GTEST_FLAG_GET(fail_fast)) break;
    }
    return passed ? 0 : 1;
}

void ReportToParent() {
    const char* const file = std::getenv(kOutcomeVariable);
    if (!file) return;
    // The framework's listeners own and delete the writer. It keeps a copy of the file's name, so
    // it does not depend on the variable that is unset next.
    testing::UnitTest::GetInstance()->listeners().Append(new OutcomeWriter(file));
    // Test programs that a test starts in turn report to no one.
    unsetenv(kOutcomeVariable);
}

}  // namespace lumbrel::TestProcesses
