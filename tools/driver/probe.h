// Looks at the running game without touching it. Points are window pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"

namespace lumbrel {
class TowerView;
}

namespace lumbrel::Probe {

// ---- The interface

struct Button {
    std::string name;
    Vec2 at;
};

struct Label {
    std::string text;
    Rect ink;
    bool fits;
    int missingGlyphs;
};

// Those that a press at `at` would reach now.
std::vector<Button> Buttons();

// Those that show, in drawing order.
std::vector<Label> Labels();

// ---- The game

// Loading (until the loading screen has faded away), a screen transition, a popup's animation, a completion
// sequence, a hint or a tower is under way.
bool IsBusy();

// Those on the board, in its order; none until the game has loaded.
std::vector<const TowerView*> Towers();

// Where a point of board space is; empty until the game has loaded.
std::optional<Vec2> Project(Vec3 boardPoint);

// The index of the tower that a press there would take.
std::optional<int> PickTower(Vec2 point);

}  // namespace lumbrel::Probe
