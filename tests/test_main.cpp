// Runs the one test that is selected, as ctest runs each, in a data folder of its own so that it touches no
// player's saved game. Program-wide state is never reset, so a program asked for more tests runs none.

#include <gtest/gtest.h>

#include "engine/os/storage/files.h"
#include "support/one_test_a_process.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    lumbrel::OneTestAProcess::Enforce(argv[0]);
    // Static, so that it goes also where the program refuses to run what it was asked for.
    static const lumbrel::TempFolder data;
    lumbrel::Files::setDataFolder(data.path());
    return RUN_ALL_TESTS();
}
