/*
 * Turns whole gestures into single touches and frames of the driver, with waits that look at the
 * game through Probe. Time passes only through Step, at the player's own frame rate, so durations
 * in seconds become frame counts. Waits poll once a frame and end quietly if the game quits, so a
 * return does not prove that the condition holds. Moves of towers ask Stroke for a drag that fits
 * the present view, turning the board until there is one.
 */
#include "driver/player.h"

#include <fmt/core.h>

#include "core/shared_data.h"
#include "driver/probe.h"
#include "engine/os/screen.h"
#include "puzzle/view/board/board_view.h"

namespace lumbrel {
namespace {

constexpr int kFinger = 0;

// Seconds.
constexpr float kPatience = 60;
constexpr float kQuietTime = 0.25f;
constexpr float kTapTime = 0.05f;

// Where a quarter turn is dragged, in fractions of the window from its top left.
constexpr Vec2 kTurnFrom{0.8f, 0.93f}, kTurnTo{0.2f, 0.93f};

}  // namespace

// Rounds to whole frames, but runs at least one: at 60 frames a second 0.05 s is 3 frames, and
// 0.001 s is still 1.
void Player::Wait(float seconds) {
    driver_.Step(std::max(RoundToInt(seconds * frameRate_), 1), frameRate_);
}

// The condition is tested before the first step, so one that already holds costs no frame.
void Player::WaitUntil(std::string_view what, const std::function<bool()>& isDone) {
    for (int frame = 0; !driver_.hasQuit(); ++frame) {
        if (isDone()) return;
        if (frame > kPatience * frameRate_) throw DriverError(fmt::format("Gave up waiting until {}", what));
        Step();
    }
}

void Player::Settle() {
    int quietFrames = 0;
    WaitUntil("nothing is under way", [&] {
        // A busy frame starts the count again. At 60 frames a second the limit is 15, so 16 idle
        // looks in a row are needed, which bridges short gaps between two animations.
        quietFrames = Probe::IsBusy() ? 0 : quietFrames + 1;
        return quietFrames > kQuietTime * frameRate_;
    });
}

void Player::Tap(std::string_view button) {
    // One that is still sliding in would be gone from under the finger.
    std::optional<Vec2> point;
    WaitUntil(fmt::format("{} can be tapped", button), [&] {
        const std::vector<Probe::Button> buttons = Probe::Buttons();
        const auto found = std::ranges::find(buttons, button, &Probe::Button::name);
        // Keeps the new place and hands back that of the frame before. The button counts as still
        // when both are equal; two empty places are equal too, hence the test of point itself.
        const auto earlier =
            std::exchange(point, found == buttons.end() ? std::nullopt : std::optional(found->at));
        return point && point == earlier;
    });
    // Empty if the game quit before the button was found.
    if (point) TapAt(*point);
    Settle();
}

void Player::Back() {
    driver_.Back();
    Settle();
}

void Player::TurnBoard() {
    const Vec2 window = Screen::size();
    Drag(kTurnFrom * window, kTurnTo * window);
    // Probe::IsBusy has no test of the board's turning as such, so the turn gets a second of its
    // own before the wait for quiet.
    Wait(1);
    Settle();
}

void Player::TapAt(Vec2 point) {
    driver_.Down(kFinger, point);
    Wait(kTapTime);
    driver_.Up(kFinger, point);
    Step();
}

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
    driver_.Down(kFinger, from);
    Step();
    // The default 0.2 s makes 12 moves at 60 frames a second. The last has fraction 1, so the
    // finger is exactly at the end before it lifts.
    const int frames = std::max(RoundToInt(seconds * frameRate_), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        driver_.Move(kFinger, Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    driver_.Up(kFinger, to);
    Step();
}

void Player::Lay(int tower, Vec2i direction) {
    const auto [from, to] = PlanToLay(tower, direction);
    Drag(from, to);
}

// This may turn the board, and so run frames, before it returns. The stroke fits the view as it is
// then, and goes stale if the board turns again.
Stroke Player::PlanToLay(int tower, Vec2i direction) {
    return TurnUntilFound(tower, [&] { return Stroke::ToLay(tower, direction); });
}

void Player::Raise(int tower) {
    const auto [from, to] = TurnUntilFound(tower, [&] { return Stroke::ToRaise(tower); });
    Drag(from, to);
}

void Player::Solve() {
    Settle();
    if (Probe::Towers().empty()) throw DriverError("There is no board to solve");
    const Board& board = *BoardView::instance->board();
    const auto solution =
        SharedData::isRaise() ? Solver::GetRaiseUpSolution(board) : Solver::GetSolution(board);
    if (!solution) throw DriverError("The board has no solution");

    for (const Solver::Solution::Step& step : solution->steps) {
        const Tower& tower = *step.tower;
        // Rest means laying the tower in the step's direction; a step to another state is made by
        // raising.
        step.state == TowerState::Rest ? Lay(tower.index, step.direction) : Raise(tower.index);
        // The next gesture must wait for this, since its stroke is worked out from where the
        // towers are by then.
        WaitUntil(fmt::format("tower {} is in state {}", tower.index, Name(step.state)),
                  [&] { return tower.state == step.state; });
    }
}

// Looks from each of the four sides. After four failures the board has also made four quarter
// turns, so it faces as it did at first when the error is thrown.
Stroke Player::TurnUntilFound(int tower, const std::function<std::optional<Stroke>()>& findStroke) {
    for (int turns = 0; turns < 4; ++turns) {
        if (const std::optional<Stroke> stroke = findStroke()) return *stroke;
        TurnBoard();
    }
    throw DriverError(fmt::format("No press takes tower {}", tower));
}

}  // namespace lumbrel
