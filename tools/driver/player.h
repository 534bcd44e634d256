// Plays the game through a driver with one finger, a whole gesture at a time. What cannot be done throws
// DriverError.
#pragma once

#include <functional>
#include <string_view>

#include "driver/driver.h"
#include "driver/stroke.h"

namespace lumbrel {

class Player {
public:
    explicit Player(Driver& driver, float frameRate = Driver::kFrameRate)
        : driver_(driver), frameRate_(frameRate) {}

    // ---- Time

    void Wait(float seconds);
    // Gives up after a minute of the game's time. `what` ends the sentence "Gave up waiting until ...".
    void WaitUntil(std::string_view what, const std::function<bool()>& isDone);
    // Until nothing has been under way for a moment, or the game has quit.
    void Settle();

    // ---- Gestures that settle afterwards

    // Waits for a button of that name to be within reach.
    void Tap(std::string_view button);
    void Back();
    // A quarter turn, by a drag below the board.
    void TurnBoard();

    // ---- Gestures that end as the finger lifts

    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    // Towers go by their index on the board. The board is turned first if the tower is wholly hidden.
    void Lay(int tower, Vec2i direction);
    void Raise(int tower);

    // The drag that Lay would make, for those who run the frames themselves.
    Stroke PlanToLay(int tower, Vec2i direction);

    // Makes the solver's moves one by one, and returns as the last tower comes to rest.
    void Solve();

private:
    void Step() { driver_.Step(1, frameRate_); }
    Stroke TurnUntilFound(int tower, const std::function<std::optional<Stroke>()>& findStroke);

    Driver& driver_;
    const float frameRate_;
};

}  // namespace lumbrel
