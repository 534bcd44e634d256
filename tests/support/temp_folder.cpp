/*
 * Makes a uniquely named folder with mkdtemp, which fills in the X's in place, and on destruction
 * removes it, ignoring file errors.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace lumbrel {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "lumbrel-test-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a folder like " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace lumbrel
