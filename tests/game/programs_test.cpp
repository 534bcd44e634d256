// The two programs, run as a stranger would run them.

#include <fmt/core.h>
#include <sys/wait.h>

#include <sstream>

#include "engine/os/storage/json.h"
#include "game/game_fixture.h"
#include "puzzle/view/view_utils.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace lumbrel {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Puts a script on the display, which ends with the test: a script that stays after the test is killed loses
// it, and so do the programs that it runs.
std::string On(const VirtualDisplay& display) {
    // Gives a shell assignment, which fits both the last argument of RunScript and the front of a
    // command inside a script.
    return "DISPLAY=" + display.name();
}

struct Outcome {
    int exitCode;
    std::vector<std::string> out, err;
};

// The newline at the end adds no empty line: "a\nb\n" gives two lines and an empty file gives
// none, so the tests can count lines exactly.
std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::istringstream text(Files::ReadText(file));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

// Runs a shell script in `folder`, with the programs on its path and without speakers, and without a display
// unless `display` is one of On.
Outcome RunScript(const TempFolder& folder, const std::string& script, const std::string& display = "") {
    // Kept in a file rather than passed on the command line, so the script's own quotes need no
    // escaping.
    Files::Write(folder.path() / "script", script);
    // The programs must lie in the same directory as the running test binary.
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The display variables of the surrounding session are removed first and `display` is set
    // after that, so a script sees a display only if it is given one. The folder's path must not
    // contain a single quote.
    const int status =
        std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                "PATH='{}':\"$PATH\" ALSOFT_DRIVERS=null {} sh script >out 2>err",
                                folder.path().string(), programs.string(), display)
                        .c_str());
    return {WEXITSTATUS(status), LinesOf(folder.path() / "out"), LinesOf(folder.path() / "err")};
}

TEST(Programs, BadInputGivesOneLineThatNamesTheCause) {
    const VirtualDisplay display;
    // An option given wrongly ends with 2; a failed start, or a missing --data-dir, ends with 1.
    // The size 0x100 is a width of 0 and a height of 100, hence the '0' in its message.
    const struct {
        std::string script;
        int exitCode;
        std::string cause;
    } cases[] = {
        {"lumbrel --frobnicate", 2, "unknown option '--frobnicate'"},
        {"lumbrel --size", 2, "--size needs a value"},
        {"lumbrel --size 0x100", 2, "--size: '0'"},
        {"DISPLAY=:7391 SDL_VIDEODRIVER=x11 lumbrel --data-dir .", 1, "no display"},
        {"SDL_VIDEODRIVER=dummy lumbrel --data-dir .", 1, "OpenGL ES 3.0"},
        {On(display) + " LIBGL_DRIVERS_PATH=none timeout 60 lumbrel --data-dir .", 1, "OpenGL ES 3.0"},
        {"lumbrel-drive", 1, "--data-dir"},
        {"lumbrel-drive --data-dir . --now tomorrow", 2, "--now"},
    };
    for (const auto& [script, exitCode, cause] : cases) {
        // Each case gets a fresh folder, which lasts until the end of this statement; by then the
        // output has been read into the outcome.
        const Outcome outcome = RunScript(TempFolder(), script);
        EXPECT_EQ(outcome.exitCode, exitCode) << script;
        EXPECT_THAT(outcome.err, testing::ElementsAre(HasSubstr(cause))) << script;
    }
}

TEST(Programs, AMissingOrDamagedAssetStopsTheStartWithOneLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"rm -r *", "share/lumbrel/"},
        {"truncate -s 0 texts/texts.tsv", "texts.tsv: holds no texts"},
        {"truncate -s -100 visuals/strips/wood.png", "wood.png: the picture is cut short"},
        {"truncate -s -100 audio/level_fail*", "the sound is cut short"},
    };
    for (const auto& [damage, cause] : cases) {
        // The driver is copied next to a share folder of its own, so it reads the damaged assets
        // and not the real ones. The copy follows links (-L), or truncate would cut the originals.
        // The exit code is that of the driver, the last command in the pipe.
        const Outcome outcome = RunScript(TempFolder(), fmt::format(R"sh(
            mkdir bin share && cp "$(command -v lumbrel-drive)" bin && cp -rL '{}' share/lumbrel
            cd share/lumbrel && {} && echo step 9 | ../../bin/lumbrel-drive --data-dir ../../data)sh",
                                                                    Files::Asset("").string(), damage));
        EXPECT_EQ(outcome.exitCode, 1) << damage;
        EXPECT_THAT(outcome.err, testing::ElementsAre(HasSubstr(cause))) << damage;
    }
}

TEST(Programs, TheDriverAnswersEveryLineAndRepeatsARunExactly) {
    const std::string script =
        R"(lumbrel-drive --data-dir data --size 90x160 --locale de_DE --progress Hard:3 <<END
state
step 1 0
fly
settle
tap Banner.Hard
state
resize 1 1
draw 2
resize 160 90
step 30 144
shot wide shot.png
END)";
    const TempFolder folder, again;
    const Outcome outcome = RunScript(folder, script);
    // One answer for each of the eleven commands. The refused ones are answered on the output as
    // well, and leave the error output empty and the exit code 0.
    ASSERT_THAT(outcome.out, SizeIs(11));
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.err, testing::IsEmpty());

    // Asked before the first step, when nothing has been loaded yet.
    EXPECT_FALSE(Json::Parse(outcome.out[0])["loaded"].As<bool>());
    EXPECT_THAT(outcome.out[1], testing::StartsWith(R"({"error":)"));
    EXPECT_THAT(outcome.out[2], HasSubstr("unknown command"));
    EXPECT_EQ(outcome.out[3], "{}");
    const Json state = Json::Parse(outcome.out[5]);
    EXPECT_EQ(state["flow"].text(), "Playing");
    EXPECT_EQ(state["language"].text(), "German");
    EXPECT_EQ(state["level"].As<int>(), 3);
    EXPECT_EQ(state["towers"].items().at(0)["state"].text(), "Stand");
    // The name runs to the end of the line, space included, and the size is that of the last
    // resize, not the 90x160 of the start.
    EXPECT_EQ(Bitmap::LoadPng(folder.path() / "wide shot.png").size(), Vec2i(160, 90));

    // Run in a second folder, so that nothing saved by the first run can change the answers.
    EXPECT_EQ(RunScript(again, script).out, outcome.out);
    EXPECT_TRUE(Files::ReadBytes(folder.path() / "wide shot.png")
                == Files::ReadBytes(again.path() / "wide shot.png"));
}

TEST(Programs, TheDriverEndsWhenTheGameQuits) {
    const TempFolder folder;
    const Outcome outcome = RunScript(
        folder, R"(printf 'settle\nback\nstep 5\nstate\n' | lumbrel-drive --data-dir . --progress Normal:1)");
    EXPECT_EQ(outcome.exitCode, 0);
    // Four commands, three answers: the game quits during the step, and the state after it is no
    // longer answered.
    EXPECT_THAT(outcome.out, testing::ElementsAre("{}", "{}", R"({"quit":true})"));
}

// The driver finds where the first tutorial's towers are; a real mouse then drags them in a real window,
// until the solved board is saved. A signal ends the game.
TEST_F(GameTest, TheRealWindowTakesTheMouseAndSavesOnASignal) {
    // Must equal the --size given to the real window below, since the points projected here are
    // used there as pixels.
    options.size = {360, 640};
    Start();
    player().Wait(2);
    std::string drags;
    for (int i = 0; i < std::ssize(Probe::Towers()); ++i) {
        const Vec3 top =
            ViewUtils::LogicToWorldPoint(tower(i).standPosition) + kUp * (tower(i).height - 0.5f);
        const Vec3 way = ViewUtils::LogicToWorldVector(tower(i).inititalRestDirection);
        // The mouse moves to the tower and is pressed there, then is drawn along the tower's
        // direction one cell at a time, as a hand would drag it.
        for (int cells = 0; cells <= 3; ++cells) {
            const Vec2i point = *Probe::Project(top + way * static_cast<float>(cells));
            drags += fmt::format(" mousemove --window $window {} {}{} sleep 0.1", point.x, point.y,
                                 cells == 0 ? " mousedown 1" : "");
        }
        drags += " mouseup 1 sleep 0.5";
    }

    const TempFolder folder;
    const VirtualDisplay display(1280, 1024);
    // The drags are repeated until a move has been saved, at most 100 times, and stop early if
    // xdotool fails. The preferences are then deleted, so a file found afterwards was written
    // after that, as the game was told to end.
    const Outcome outcome = RunScript(folder, R"(
        lumbrel --size 360x640 --data-dir data &
        game=$!
        window=$(timeout 100 xdotool search --sync --onlyvisible --name Lumbrel)
        for attempt in $(seq 100); do
            grep -qs TotalMoves data/preferences.json && break
            xdotool )" + drags + R"( || break
        done
        rm -f data/preferences.json
        kill -TERM $game
        wait $game)",
                                      On(display));
    // The script ends with the exit code of the game. A game killed by the signal, instead of
    // ending on its own, would give 143, which is 128 + 15.
    ASSERT_EQ(outcome.exitCode, 0) << testing::PrintToString(outcome.out)
                                   << testing::PrintToString(outcome.err);
    EXPECT_GE(Json::Load(folder.path() / "data/preferences.json")["TotalMoves"].As<int>(), 1);
}

}  // namespace
}  // namespace lumbrel
