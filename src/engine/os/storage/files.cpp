/*
 * Reads and replaces whole files through POSIX descriptors, with failures turned into FileError.
 * Write fills a draft beside the target, syncs it and renames it over the target, holding a lock
 * on the folder throughout when the folder can be opened.
 */
#include "engine/os/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lumbrel {

namespace fs = std::filesystem;

FileError::FileError(const fs::path& file, std::string_view cause)
    : std::runtime_error(file.string().append(": ").append(cause)) {}

namespace Files {
namespace {

// An open file descriptor, or -1.
struct Descriptor {
    // O_CLOEXEC keeps the descriptor out of programs started by exec. The mode matters only when a
    // file is created, and the umask narrows it.
    Descriptor(const fs::path& file, int flags) : id(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }
    const int id;
};

fs::path DefaultDataFolder() {
    const char* const xdg = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over in favour of the home folder.
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "lumbrel";
    const char* const home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/lumbrel";
}

fs::path& DataFolder() {
    // Set up at the first call, so it is ready even for a static initializer in another file.
    static fs::path folder = DefaultDataFolder();
    return folder;
}

// False, with errno set, when the text did not all reach the disk.
bool WriteAndSync(const fs::path& file, std::string_view text) {
    // O_TRUNC empties a draft left by a killed run; O_NOFOLLOW makes the open fail if the name is
    // a symbolic link.
    const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    if (out.id < 0) return false;
    while (!text.empty()) {
        const ssize_t written = write(out.id, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        // One call may take only part of the text; the loop goes on with the rest, and tries again
        // after a signal.
        if (written > 0) text.remove_prefix(written);
    }
    // The contents must be on disk before the caller renames, or a power cut could leave the final
    // name on an incomplete file.
    return fsync(out.id) == 0;
}

}  // namespace

fs::path Asset(std::string_view relativePath) {
    // For a program at /opt/game/bin/run this gives /opt/game/share/lumbrel. It is worked out
    // once.
    static const fs::path root =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/lumbrel";
    return root / relativePath;
}

const fs::path& dataFolder() {
    return DataFolder();
}

void setDataFolder(fs::path folder) {
    DataFolder() = std::move(folder);
}

std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    // When the folder cannot be opened, the error code is set and the iterator equals the end, so
    // the loop does not run.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string ReadText(const fs::path& file) {
    const Descriptor in(file, O_RDONLY);
    if (in.id < 0) throw FileError(file, std::strerror(errno));
    std::string text;
    char block[1 << 16];
    // Zero means the end of the file. An interrupted read gives -1, which keeps the loop going.
    while (const ssize_t count = read(in.id, block, sizeof block)) {
        if (count < 0 && errno != EINTR) throw FileError(file, std::strerror(errno));
        if (count > 0) text.append(block, count);
    }
    return text;
}

Bytes ReadBytes(const fs::path& file) {
    const std::string text = ReadText(file);
    return {text.begin(), text.end()};
}

void Write(const fs::path& file, std::string_view text) {
    // A bare file name has an empty parent, which could not be opened as a folder.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code ignored;  // a folder that cannot be made shows as a file that cannot be opened
    fs::create_directories(folder, ignored);

    // Two running copies of the program take turns, or they would write into the same draft.
    const Descriptor openFolder(folder, O_RDONLY | O_DIRECTORY);
    // Waits for any other holder. The lock goes when openFolder closes, on return or on a throw.
    if (openFolder.id >= 0) flock(openFolder.id, LOCK_EX);

    // In the same folder, because a rename cannot cross file systems.
    const fs::path draft = fs::path(file) += ".tmp";
    if (!WriteAndSync(draft, text) || rename(draft.c_str(), file.c_str()) != 0) {
        // Built before unlink, which may change errno.
        const FileError failure(file, std::strerror(errno));
        unlink(draft.c_str());
        throw failure;
    }
    // The rename itself lasts through a power cut only once the folder is synced.
    if (openFolder.id >= 0) fsync(openFolder.id);
}

void Write(const fs::path& file, ByteView bytes) {
    Write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace Files
}  // namespace lumbrel
