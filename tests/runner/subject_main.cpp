// The tests that runner_tests asks this program for: each says that it ran, and one is a death test.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

TEST(Subject, Passes) {
    std::printf("Subject.Passes ran\n");
}

TEST(SubjectDeathTest, SeesItsChildExit) {
    std::printf("SubjectDeathTest.SeesItsChildExit ran\n");
    EXPECT_EXIT(std::exit(3), testing::ExitedWithCode(3), "");
}

}  // namespace
