// Runs tests in a data folder of their own, so that none can touch a player's saved game.

#include <gtest/gtest.h>

#include "engine/os/storage/files.h"
#include "support/temp_folder.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const lumbrel::TempFolder data;
    lumbrel::Files::setDataFolder(data.path());
    return RUN_ALL_TESTS();
}
