// The game's program.

#include "app/desktop_program.h"
#include "app/game.h"

int main(int argc, char** argv) {
    using namespace lumbrel;
    // StartGame is passed as it is, since this program has no options of its own.
    return RunDesktopProgram(
        {"lumbrel", "A puzzle: drag the towers down until all of them lie on the board."},
        {.title = "Lumbrel"}, StartGame, argc, argv);
}
