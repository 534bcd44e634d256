/*
 * Checks that saves survive a sudden end: a child process loads and then saves without pause until
 * the parent kills it at a random moment, and the next start examines what is on the disk. Parent
 * and children share a Witness, which outlives each killed process and holds the number of the
 * last finished save.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/math/random.h"
#include "engine/os/log.h"
#include "engine/os/storage/files.h"
#include "soak/trials.h"

namespace lumbrel {
namespace {

// Microseconds. A save takes some hundreds, or thousands on a slow disk.
constexpr int kLongestLife = 30'000;
constexpr int kPollPeriod = 100;

// Saves are numbered. Each has its number in the game state, and again in a key of its own.
struct Witness {
    std::atomic<int> lastSaved;
    std::atomic<bool> hasLoaded;
};

void Load(Witness& witness) {
    const Connection noErrors = Log::onLine().Connect([](Log::Level level, std::string_view line) {
        Expect(level != Log::Level::Error, "the start logged \"{}\"", line);
    });
    LocalSave::Load();
    const int found = SharedData::crystalsIncome;
    const int last = witness.lastSaved;
    // The kill can fall between the end of a save and the count after it, so with 7 counted, 8 is
    // right as well.
    Expect(found == last || found == last + 1, "save {} was finished, but the start found {}", last, found);
    Expect(LocalSave::totalMoves() == found, "the start found parts of two saves");
    witness.lastSaved = found;
    // Set last, since the parent starts the countdown to the kill on seeing it.
    witness.hasLoaded = true;
}

void SaveForEver(Witness& witness) {
    ShowSignOfLife();
    while (true) {
        LocalSave::setTotalMoves(++SharedData::crystalsIncome);
        LocalSave::Save();
        ++witness.lastSaved;
    }
}

std::string Run(int kills) {
    Witness& witness = MakeShared<Witness>();
    Random random(1);
    int drafts = 0;
    for (int start = 1; start <= kills; ++start) {
        // Must come before the new process starts, or the flag of the previous one would pass for
        // its own.
        witness.hasLoaded = false;
        const pid_t game = StartProcess(fmt::format("Start {}", start), [&] {
            Load(witness);
            SaveForEver(witness);
        });
        while (!witness.hasLoaded) {
            // With WNOHANG, 0 means the child is still running; anything else means it ended
            // before it had loaded.
            Expect(waitpid(game, nullptr, WNOHANG) == 0, "start {} failed", start);
            usleep(kPollPeriod);
        }
        usleep(random.Index(kLongestLife));
        kill(game, SIGKILL);
        // Waits until the process is gone, so that it cannot touch the folder during the listing
        // or the next start.
        waitpid(game, nullptr, 0);
        drafts += !Files::List(Files::dataFolder(), ".tmp").empty();
    }
    // Examines what the last kill left, as no further start follows.
    Load(witness);
    return fmt::format("{} kills over {} saves lost nothing; {} left a draft behind", kills,
                       witness.lastSaved.load(), drafts);
}

}  // namespace

Trial KillWhileSaving(int kills) {
    return {"Kills", [=] { return Run(kills); }};
}

}  // namespace lumbrel
