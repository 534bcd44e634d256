// Runs every selected test in a process of its own, as ctest does, so that program-wide state starts fresh
// for each test however a test program is run: whole, filtered, shuffled or repeated.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lumbrel::TestProcesses {

// Call after the test framework has read its flags, with the arguments as they were before. When more than
// one test is to run, runs each in a child and gives the exit code. Gives nothing when this process is to run
// the tests itself: a single test, none, a listing, or the child of a death test.
std::optional<int> RunInChildren(const std::vector<std::string>& arguments);

// In a child, tells the parent how its test went.
void ReportToParent();

}  // namespace lumbrel::TestProcesses
