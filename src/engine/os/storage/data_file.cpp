/*
 * Reads and writes JSON in the data folder so that a FileError ends in the log and not at the
 * caller. Read and KeepCopy share Keep, which sets a file aside under a free name.
 */
#include "engine/os/storage/data_file.h"

#include "engine/os/log.h"

namespace lumbrel::DataFile {
namespace {

namespace fs = std::filesystem;

bool Exists(const fs::path& file) {
    // With an error code the check does not throw; one that fails counts as no file.
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// Also a link to nothing, which a copy could not be written through.
bool IsTaken(const fs::path& name) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(name, ignored));
}

enum class Keeping { MovedAway, Copied };

// Under the first name beside it that is free.
void Keep(const fs::path& file, const FileError& damage, Keeping how) {
    fs::path kept = fs::path(file) += ".damaged";
    // Earlier damaged files are not overwritten: "a.json.damaged" is followed by
    // "a.json.damaged2".
    for (int n = 2; IsTaken(kept); ++n) kept = fs::path(file) += fmt::format(".damaged{}", n);
    std::error_code failure;
    if (how == Keeping::Copied) {
        fs::copy_file(file, kept, failure);
    } else {
        fs::rename(file, kept, failure);
    }
    Log::Error("{}; {} as {}", damage.what(), failure ? "it could not be kept" : "kept",
               kept.filename().string());
}

}  // namespace

void Read(std::string_view name, const std::function<void(const Json&)>& take) {
    const fs::path file = Files::dataFolder() / name;
    if (!Exists(file)) return;
    try {
        // Values loaded from a file raise FileError from Fail, so a refusal inside `take` lands in
        // the same handler as a parse error. Exceptions of other types pass through.
        take(Json::Load(file));
    } catch (const FileError& damage) {
        Keep(file, damage, Keeping::MovedAway);
    }
}

bool Write(std::string_view name, const Json& contents) {
    try {
        Files::Write(Files::dataFolder() / name, contents.ToString());
        return true;
    } catch (const FileError& failure) {
        Log::Exception(failure);
        return false;
    }
}

void KeepCopy(std::string_view name, std::string_view cause) {
    const fs::path file = Files::dataFolder() / name;
    // This error is never thrown; it only carries the file and cause into the log line.
    if (Exists(file)) Keep(file, FileError(file, cause), Keeping::Copied);
}

}  // namespace lumbrel::DataFile
