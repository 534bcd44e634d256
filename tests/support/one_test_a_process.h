// A test program runs one test a process, as ctest runs them: program-wide state is never reset, so a test
// that followed another in the same process would see what that one left.
#pragma once

namespace lumbrel::OneTestAProcess {

// Call after the test framework has read its flags and before RUN_ALL_TESTS(), with the program's argv[0].
// Where the flags select more than one test, or one test more than once, RUN_ALL_TESTS() runs none: the
// program says how to run them through ctest and exits with kRefused. A single test, a listing (as ctest's
// discovery asks for) and the child of a death test run as the framework runs them.
void Enforce(const char* program);

constexpr int kRefused = 2;

}  // namespace lumbrel::OneTestAProcess
