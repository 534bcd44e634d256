/*
 * Reads one line of text, finds its command in a table, runs it against the driver and hands back
 * JSON. Run splits the line and checks the number of words against the table, then passes a Call
 * that carries the words in and the answer out. Handlers parse their own words through the Call. A
 * refusal travels as a DriverError up to Execute, which turns it into an answer, so a bad command
 * does not end the session.
 */
#include "driver/commands.h"

#include <fmt/core.h>

#include <sstream>

#include "driver/player.h"
#include "driver/probe.h"
#include "driver/state_json.h"
#include "engine/os/command_line.h"
#include "engine/render/quality.h"
#include "engine/text/strings.h"

namespace lumbrel {
namespace {

constexpr int kMostFrames = 100'000'000;
constexpr int kLastFinger = 31;
constexpr int kLastTower = 255;
constexpr double kFarthestPoint = 1e6;

// A command being run: its arguments, and its answer.
struct Call {
    // Turns a parser's invalid_argument into the DriverError that Execute answers. The index is
    // not checked here: Run has made sure of the required words, and a handler must test for an
    // optional one itself.
    template <class Parse>
    auto Argument(std::size_t index, Parse parse) const {
        try {
            return parse(words[index]);
        } catch (const std::invalid_argument& failure) {
            throw DriverError(failure.what());
        }
    }

    int Integer(std::size_t index, int max) const {
        return Argument(index,
                        [&](std::string_view word) { return static_cast<int>(ParseInteger(word, 0, max)); });
    }
    float Number(std::size_t index, double min = -kFarthestPoint, double max = kFarthestPoint) const {
        return Argument(
            index, [&](std::string_view word) { return static_cast<float>(ParseNumber(word, min, max)); });
    }
    int frames() const { return Integer(0, kMostFrames); }
    int finger() const { return Integer(0, kLastFinger); }
    int tower() const { return Integer(0, kLastTower); }
    Player player() const { return Player(driver); }
    // A point takes two words, so what follows it starts at index + 2, as in Project.
    Vec2 Point(std::size_t index) const { return {Number(index), Number(index + 1)}; }

    Driver& driver;
    std::vector<std::string> words;
    Json answer = Json::Object{};
};

void Shot(Call& call) {
    const Bitmap picture = call.driver.Capture();
    try {
        picture.SavePng(call.words[0]);
    } catch (const FileError& failure) {
        // A file that cannot be written becomes an answer to this command; Execute does not catch
        // a FileError.
        throw DriverError(failure.what());
    }
}

void Network(Call& call) {
    if (call.words[0] != "on" && call.words[0] != "off") throw DriverError("the network is 'on' or 'off'");
    call.driver.SetNetwork(call.words[0] == "on");
}

void Project(Call& call) {
    const std::optional<Vec2> point = Probe::Project({call.Point(0), call.Number(2)});
    if (!point) throw DriverError("there is no board yet");
    call.answer.Set("at", ToJson(*point));
}

void Pick(Call& call) {
    const std::optional<int> tower = Probe::PickTower(call.Point(0));
    // Tower 0 is a real tower, so a press that takes none is answered with an empty value and not
    // with a number.
    call.answer.Set("tower", tower ? Json(*tower) : Json());
}

// The arguments text is more than help: Run counts its words to find how many a command takes, and
// its brackets to find how many may be left out. The exact text FILE also makes the rest of the
// line one argument.
struct Command {
    std::string_view name;
    std::string_view arguments;  // a word each; optional ones in brackets
    std::string_view help;
    void (*run)(Call&);
};

constexpr Command kCommands[] = {
    {"step", "N [FPS]", "N frames of 1/FPS s (60 by default), without drawing",
     [](Call& c) {
         // The second word may be missing, so the count is tested before it is read. The lower
         // limit of 1 keeps the frame time, 1 / FPS, finite.
         c.driver.Step(c.frames(), c.words.size() > 1 ? c.Number(1, 1, 10'000) : Driver::kFrameRate);
     }},
    {"draw", "N", "N frames, each drawn and finished", [](Call& c) { c.driver.Draw(c.frames()); }},
    {"shot", "FILE", "draws the present state into a PNG", Shot},
    {"down", "F X Y", "finger F, from 0, touches", [](Call& c) { c.driver.Down(c.finger(), c.Point(1)); }},
    {"move", "F X Y", "it moves", [](Call& c) { c.driver.Move(c.finger(), c.Point(1)); }},
    {"up", "F X Y", "it lifts", [](Call& c) { c.driver.Up(c.finger(), c.Point(1)); }},
    {"back", "", "the back key", [](Call& c) { c.driver.Back(); }},
    {"background", "", "the game loses the screen", [](Call& c) { c.driver.Background(); }},
    {"foreground", "", "it comes back", [](Call& c) { c.driver.Foreground(); }},
    {"resize", "W H", "a new window size, and with it the orientation",
     [](Call& c) {
         c.driver.Resize({c.Argument(0, ParseWindowSide), c.Argument(1, ParseWindowSide)});
     }},
    {"network", "on|off", "reachability; on at start", Network},
    {"quality", "LEVEL", "the drawing quality, 0 to 2",
     [](Call& c) { Quality::setLevel(c.Integer(0, Quality::kBest)); }},
    {"project", "X Y Z", "where a point of board space is on screen", Project},
    {"pick", "X Y", "the tower that a press there would take", Pick},
    {"state", "", "the game, its buttons and texts, and the errors logged since the last time",
     [](Call& c) { c.answer = StateJson(c.driver.TakeErrors()); }},
    {"settle", "", "steps until nothing is under way", [](Call& c) { c.player().Settle(); }},
    {"tap", "BUTTON", "taps the button of that name, and settles",
     [](Call& c) { c.player().Tap(c.words[0]); }},
    {"lay", "I DX DY", "drags tower I down in a direction of the grid, and lets go",
     [](Call& c) { c.player().Lay(c.tower(), Vec2(c.Number(1, -1, 1), c.Number(2, -1, 1))); }},
    {"raise", "I", "drags tower I up, and lets go", [](Call& c) { c.player().Raise(c.tower()); }},
    {"solve", "", "drags towers until the board is solved", [](Call& c) { c.player().Solve(); }},
};

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    // Any run of white space separates words, so text that is empty or blank gives none. For a
    // command without arguments that makes the count 0.
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

Json Run(Driver& driver, std::string_view line) {
    std::vector<std::string> words = Words(line);
    if (words.empty()) throw DriverError("empty command");
    const Command* const command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands)) throw DriverError("unknown command '" + words.front() + "'");

    words.erase(words.begin());
    // A path is the rest of the line, spaces and all.
    if (command->arguments == "FILE" && !words.empty()) {
        // The line is trimmed first so that the name stands at its start. From "shot my file.png"
        // the first 4 characters are dropped and "my file.png" is left as a single word. A bare
        // "shot" does not come here and fails the count below.
        words = {std::string(Trimmed(Trimmed(line).substr(command->name.size())))};
    }
    const std::size_t most = Words(command->arguments).size();
    // For "N [FPS]" the most is 2 with one bracket: one word passes as 1 + 1 = 2, none fails as 0
    // + 1 < 2, and three are too many.
    if (words.size() > most || words.size() + std::ranges::count(command->arguments, '[') < most) {
        throw DriverError(fmt::format("usage: {} {}", command->name, command->arguments));
    }
    Call call{driver, std::move(words)};
    command->run(call);
    // Still the empty object if the handler set nothing, so a plain success is answered with {}.
    return call.answer;
}

}  // namespace

Json Execute(Driver& driver, const std::string& line) {
    try {
        const Json answer = Run(driver, line);
        // Asked after the command has run, because the command itself may make the game quit. The
        // notice then takes the place of the command's own answer.
        return driver.hasQuit() ? Json(Json::Object{{"quit", true}}) : answer;
    } catch (const DriverError& failure) {
        return Json::Object{{"error", failure.what()}};
    }
}

std::string DescribeCommands() {
    std::string text;
    for (const Command& command : kCommands) {
        text +=
            fmt::format("\n  {:<21}{}", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return text;
}

}  // namespace lumbrel
