// The driver's program: commands on standard input, answers on standard output, the log on standard error.

#include <iostream>

#include "driver/commands.h"
#include "engine/os/command_line.h"
#include "engine/os/log.h"

namespace lumbrel {
namespace {

// Bad text ends in std::invalid_argument, the same type that a missing data folder throws below,
// so both are reported in one way.
DateTime ParseNow(std::string_view text) {
    if (const std::optional<DateTime> now = DateTime::ParseIso(text)) return *now;
    throw std::invalid_argument("expected a time like 2026-01-05T08:15:00");
}

// One driver serves the whole input, so the state of the game carries over from command to
// command.
void Serve(const Driver::Options& options) {
    Driver driver(options);
    // Quitting is tested before the next line is read. After a command that ends the game the loop
    // stops at once, and does not block on input that nobody will send.
    for (std::string line; !driver.hasQuit() && std::getline(std::cin, line);) {
        // std::endl flushes, which a caller that waits for the answer before it sends its next
        // command depends on.
        std::cout << Execute(driver, line).ToString() << std::endl;
    }
    // Reached at the end of the input as well as after the game has quit.
    driver.Close();
}

}  // namespace
}  // namespace lumbrel

int main(int argc, char** argv) {
    using namespace lumbrel;
    using Value = std::string_view;

    Driver::Options options;
    std::string dataFolder;
    const std::string purpose =
        "Runs the game with no display, on a fixed clock. It reads one command a line and answers each with\n"
        "a line of JSON. Points are window pixels from the top left.\n"
        + DescribeCommands();
    // The handlers hold references to the locals above and fill them in as options are read. An
    // option that is not given leaves the default of Driver::Options, and the help texts repeat
    // those defaults by hand, so change the two together.
    const CommandLine commandLine{
        "lumbrel-drive",
        purpose,
        {{"--data-dir", "DIR", "where progress and settings are kept (required)",
          [&](Value v) { dataFolder = v; }},
         {"--size", "WxH", "the window (828x1472)", [&](Value v) { options.size = ParseWindowSize(v); }},
         {"--seed", "N", "of the random source (1)",
          [&](Value v) { options.seed = ParseInteger(v, 0, INT64_MAX); }},
         {"--locale", "NAME", "the system's language and country (en_US)",
          [&](Value v) { options.locale = v; }},
         {"--now", "TIME", "the local time at start (2026-01-05T08:15:00)",
          [&](Value v) { options.now = ParseNow(v); }},
         {"--progress", "POSITION", "first saves a game that has got as far as Hard:12, or Hard:12:2",
          [&](Value v) { options.savedGame = SavedGame::At(v); }},
         {"--services", "FILE", "settings of the outside services",
          [&](Value v) { options.servicesFile = v; }},
         {"--verbose", "", "print the whole log, not only warnings and errors",
          [](Value) { Log::setPrintLevel(Log::Level::Info); }}}};

    return commandLine.Run(argc, argv, [&] {
        // There is no default, so that no run can touch a player's own saved game.
        if (dataFolder.empty()) throw std::invalid_argument("--data-dir is required; try --help");
        // This must come before Serve, whose driver writes the saved game into this folder and
        // starts the game from it.
        Files::setDataFolder(dataFolder);
        Serve(options);
    });
}
