// Runs each test in a process of its own and in a data folder of its own, so that none can see what another
// left in program-wide state, nor touch a player's saved game.

#include <gtest/gtest.h>

#include "engine/os/storage/files.h"
#include "support/temp_folder.h"
#include "support/test_processes.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    if (const std::optional<int> exitCode = lumbrel::TestProcesses::RunInChildren(arguments))
        return *exitCode;

    lumbrel::TestProcesses::ReportToParent();
    const lumbrel::TempFolder data;
    lumbrel::Files::setDataFolder(data.path());
    return RUN_ALL_TESTS();
}
