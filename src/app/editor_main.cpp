// The level editor's program.

#include "app/desktop_program.h"
#include "app/scenes/editor_scene.h"

namespace {

// The raw string keeps its line breaks as they stand, so a changed sentence has to be wrapped by
// hand.
constexpr std::string_view kPurpose =
    R"(Draws one board of the puzzle, and keeps it in FILE as a board record.

On the flat grid, drag with the left button to draw a lying tower from its tip to its foot;
it stands on the next cell. A left click selects a tower, and Delete removes it. The right
button paints and erases tiles, and the middle one adds and removes crystals. Export puts
the towers in an order that solves the board; content/levels/README.md says how to ship it.)";

}  // namespace

int main(int argc, char** argv) {
    using namespace lumbrel;
    // Both lambdas below hold this by reference: the operand's overwrites the default, and the
    // start function reads whatever is there when it is called. It must therefore outlive
    // RunDesktopProgram.
    std::filesystem::path file = "level.board";
    return RunDesktopProgram(
        {.program = "lumbrel-editor",
         .purpose = kPurpose,
         .operand = {{"FILE", "", "loaded at the start if it exists (default: level.board)",
                      [&](std::string_view name) { file = name; }}}},
        {.title = "Lumbrel level editor", .size = kEditorWindowSize}, [&] { StartEditor(file); }, argc, argv);
}
