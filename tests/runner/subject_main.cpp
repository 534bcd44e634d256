// The tests that runner_tests runs by hand: some that pass only in a process of their own, and some that fail
// in each way a test can.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>

namespace {

int testsInThisProcess = 0;

TEST(Alone, First) {
    EXPECT_EQ(++testsInThisProcess, 1);
}

TEST(Alone, Second) {
    EXPECT_EQ(++testsInThisProcess, 1);
}

TEST(Alone, Third) {
    EXPECT_EQ(++testsInThisProcess, 1);
}

TEST(ExitDeathTest, SeesItsChildExit) {
    EXPECT_EXIT(std::exit(3), testing::ExitedWithCode(3), "");
}

TEST(Faults, Fails) {
    ADD_FAILURE() << "as it was told";
}

TEST(Faults, Crashes) {
    const rlimit noCoreFile{};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    std::abort();
}

TEST(Faults, IsSkipped) {
    GTEST_SKIP() << "as it was told";
}

}  // namespace
