// A new empty folder that is removed, with all it holds, when the object dies.
#pragma once

#include <filesystem>

namespace lumbrel {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace lumbrel
