/*
 * Turns the horizontal distance of a drag into a level number and asks the game flow for that
 * level whenever it differs from the current one. The count starts from the level at the beginning
 * of the drag, so returning to the press point returns to that level.
 */
#include "flow/diagnostics/debug_level_changer.h"

#include "core/shared_data.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "ui/widgets/empty_interactive.h"

namespace lumbrel {
namespace {

constexpr float kPixelsPerLevel = 10;
constexpr int kHighestLevel = 10000;
// Around the rectangle, which may be a mere line.
constexpr float kReach = 40;

}  // namespace

DebugLevelChanger::DebugLevelChanger() {
    object().AddRect("Dial").Fill(Margins::All(-kReach)).Add<EmptyInteractive>();
}

void DebugLevelChanger::OnBeginDrag(const PointerEvent&) {
    pressLevel_ = SharedData::currentLevel.levelNum;
}

void DebugLevelChanger::OnDrag(const PointerEvent& event) {
    // Rounds down, not towards zero: 25 pixels to the left are 2 steps, but 5 to the right are
    // already -1.
    const int steps =
        static_cast<int>(std::floor((event.pressPosition.x - event.position.x) / kPixelsPerLevel));
    const int level = std::clamp(pressLevel_ + steps, 1, kHighestLevel);
    if (level != SharedData::currentLevel.levelNum)
        GameplayStateFlow::instance->ChangeLevelImmidiate(level, 0);
}

}  // namespace lumbrel
