/*
 * Plays at random through the driver, in spells of a few seconds. A spell draws a temper, a pace
 * and a frame rate; when an action is due, the temper's weights decide which one. Actions that
 * touch the screen only queue a gesture on one of two fingers, and Step then carries the gestures
 * on and runs the game for a frame. During a fit no action is drawn, and new buttons are pounced
 * on instead. The choices come from the one Random passed in, so adding or moving a draw changes
 * the game that a seed plays.
 */
#include "soak/monkey.h"

#include <algorithm>

#include "core/shared_data.h"
#include "driver/probe.h"
#include "engine/os/device.h"
#include "engine/os/frame_clock.h"
#include "engine/os/log.h"
#include "flow/gameplay/gameplay_state_flow.h"
#include "puzzle/view/board/board_view.h"
#include "puzzle/view/towers/tower_view.h"
#include "ui/ui_controller.h"

namespace lumbrel {
namespace {

// Each value picks a column of the weights in kActions. Solving and Fumbling must stay first, as
// PlayASpell tests for them with <=.
enum Temper { Solving, Fumbling, Browsing, Anything, kTempers };

constexpr float kFrameRates[] = {10, 30, 30, 60, 60, 144};
constexpr float kActionsPerSecond[] = {2, 4, 8, 20};
constexpr float kLongestFit = 2;  // seconds
constexpr Vec2i kUsualWindows[] = {{828, 1472}, {1080, 2340}, {1536, 2048},
                                   {1472, 828}, {450, 800},   {700, 700}};
constexpr Vec2i kOddWindows[] = {{1, 1}, {1, 900}, {900, 1}, {2, 3}, {40, 30}, {2400, 120}, {120, 2400}};

// The list must not be empty. The result refers into it, so the list has to outlive the result.
template <class List>
const auto& AnyOf(const List& list, Random& random) {
    return list[random.Index(static_cast<int>(std::size(list)))];
}

template <class... Args>
void Tell(fmt::format_string<Args...> format, Args&&... args) {
    Log::Info("---- {}: {}", FrameClock::frameCount(), fmt::format(format, std::forward<Args>(args)...));
}

bool Stands(const TowerView* tower) {
    return tower->logicTower()->state == TowerState::Stand;
}

// isGameLoaded comes first, so that the controller is not touched before the game is loaded.
bool IsAtBoard() {
    return SharedData::isGameLoaded && UIController::instance->state() == UIController::State::Gameplay
           && !UIController::instance->atPopup() && !UIController::instance->atSkinShop();
}

}  // namespace

struct Monkey::Action {
    void (Monkey::*take)();
    std::array<int, kTempers> weights;
};

// clang-format off
const Monkey::Action Monkey::kActions[] = {
    {&Monkey::MakeSolversMove,    {160, 20,  6, 30}},
    {&Monkey::FlickTower,         {  2, 80,  2, 10}},
    {&Monkey::TapButton,          {  5,  8, 60, 14}},
    {&Monkey::TapButtonsTogether, {  2,  2, 16,  6}},
    {&Monkey::HaveAFit,           {  1,  1,  5,  2}},
    {&Monkey::TapHint,            {  6,  3,  2,  4}},
    {&Monkey::TapAnywhere,        {  1,  2,  6,  6}},
    {&Monkey::SwipeAnywhere,      {  1,  2,  4,  6}},
    {&Monkey::TurnBoard,          {  2,  6,  1,  6}},
    {&Monkey::PressBack,          {  3,  1, 10,  6}},
    {&Monkey::Resize,             {  1,  1,  2,  6}},
    {&Monkey::LeaveAndReturn,     {  1,  1,  1,  3}},
    {&Monkey::SwitchNetwork,      {  1,  0,  1,  1}},
    {&Monkey::DrawFrame,          {  1,  1,  1,  2}},
};
// clang-format on

void Monkey::PlayASpell() {
    frameRate_ = AnyOf(kFrameRates, random_);
    // Solving comes up with a chance of 0.3 + 0.7 / 4, nearly half.
    const int temper = random_.Chance(0.3f) ? Solving : random_.Index(kTempers);
    const float pace = AnyOf(kActionsPerSecond, random_);
    Tell("temper {} at {} actions and {} frames a second", temper, pace, frameRate_);

    // A quit ends the spell early. The loop after this one lifts the fingers, because gestures are
    // counted in frames of this spell's rate and must not run on into the next.
    for (int left = RoundToInt(random_.Range(1, 8) * frameRate_); left > 0 && !driver_.hasQuit(); --left) {
        fitTime_ -= 1 / frameRate_;
        // Outside a fit, a pace of 8 at 60 frames a second gives each frame a chance of 0.13. At
        // most one action is drawn in a frame, so a pace of 20 at 10 frames a second comes to 10.
        if (fitTime_ > 0) {
            Pounce();
        } else if (random_.Chance(pace / frameRate_)) {
            // One who wants to play does not stay away from the board for long.
            Act(temper <= Fumbling && !IsAtBoard() ? Browsing : temper);
        }
        Step();
    }
    while (fingers_[0] || fingers_[1]) Step();
}

void Monkey::Act(int temper) {
    int total = 0;
    for (const Action& action : kActions) total += action.weights[temper];
    // The lot falls to the action in whose share of the total it lies. For Fumbling, a lot of 25
    // less 20 leaves 5, and 5 less 80 is below 0, so FlickTower is taken. A weight of 0 cannot
    // bring the lot below 0.
    int lot = random_.Index(total);
    for (const Action& action : kActions) {
        if ((lot -= action.weights[temper]) < 0) return (this->*action.take)();
    }
}

// ---- Fingers

void Monkey::Step() {
    for (int finger = 0; finger < std::ssize(fingers_); ++finger) {
        if (fingers_[finger]) Advance(finger);
    }
    driver_.Step(1, frameRate_);
}

// A gesture of no frames arrives whole within one.
void Monkey::Advance(int finger) {
    Gesture& gesture = *fingers_[finger];
    const auto [from, to] = gesture.stroke;
    // Negative during the delay. With a delay of 2, 3 frames of movement and 1 of holding, the
    // frames run from -2: press at 0, moves at 1 to 3, release at 4.
    const int frame = gesture.frame++ - gesture.delay;
    if (frame == 0) driver_.Down(finger, from);
    if (frame > 0 && frame <= gesture.moveFrames)
        driver_.Move(finger, Lerp(from, to, static_cast<float>(frame) / gesture.moveFrames));
    if (frame == gesture.moveFrames + gesture.holdFrames) {
        driver_.Up(finger, to);
        // This ends the gesture that the reference above refers to, so it has to come last.
        fingers_[finger].reset();
    }
}

// Times are seconds. With both fingers busy, nothing happens.
void Monkey::Touch(const Stroke& stroke, float moveTime, float holdTime, float delay) {
    const auto free = std::ranges::find_if(fingers_, std::logical_not());
    if (free == fingers_.end()) return;
    // Short times can round to no frames: 0.02 seconds at 10 frames a second gives 0.
    const auto frames = [this](float seconds) { return RoundToInt(seconds * frameRate_); };
    *free = Gesture{stroke, frames(delay), frames(moveTime), frames(holdTime)};
}

Vec2 Monkey::AnyPoint() {
    return Vec2{random_.Value(), random_.Value()} * Vec2(Screen::size());
}

// ---- Towers

void Monkey::PullTower(int tower, Vec2i direction) {
    const bool stands = Stands(Probe::Towers()[tower]);
    std::optional<Stroke> stroke = stands ? Stroke::ToLay(tower, direction) : Stroke::ToRaise(tower);
    if (!stroke) return TurnBoard();

    Tell("{} tower {}", stands ? "lay" : "raise", tower);
    if (random_.Chance(0.15f)) stroke->to = Lerp(stroke->from, stroke->to, random_.Value());
    const float moveTime = random_.Range(0, 0.15f);
    Touch(*stroke, moveTime, random_.Chance(0.1f) ? random_.Range(0, 1.5f) : 0);

    // Most can go wrong around the move that decides a board.
    const int toGo = static_cast<int>(std::ranges::count(Probe::Towers(), stands, Stands));
    // Touch has only queued the pull, so this tower still counts in toGo, and 1 means that it is
    // the last in its state.
    const bool isLastInBudget = SharedData::isMovesMode() && SharedData::movesLeft <= 1;
    if ((toGo == 1 || isLastInBudget) && random_.Chance(0.5f)) HaveAFit();
}

void Monkey::MakeSolversMove() {
    if (!IsAtBoard() || Probe::Towers().empty()) return;
    const Board& board = *BoardView::instance->board();
    const auto solution =
        SharedData::isRaise() ? Solver::GetRaiseUpSolution(board) : Solver::GetSolution(board);
    if (!solution) return;
    // It does not wait for the last move to end.
    for (const Solver::Solution::Step& step : solution->steps) {
        // Steps whose tower is still moving are passed over, so the move may be out of the
        // solution's order. The next call solves the board afresh.
        if (Probe::Towers()[step.tower->index]->restAnimation.isIdle())
            return PullTower(step.tower->index, step.direction);
    }
}

void Monkey::FlickTower() {
    if (!IsAtBoard() || Probe::Towers().empty()) return;
    const int tower = random_.Index(static_cast<int>(Probe::Towers().size()));
    PullTower(tower, AnyOf(Direction::All, random_));
}

// ---- The interface

void Monkey::TapButton() {
    const std::vector<Probe::Button> buttons = Probe::Buttons();
    if (buttons.empty()) return;
    // A shop is nearly all skins, and would hardly ever be left.
    const auto [name, at] = AnyOf(buttons, random_);
    if (name.starts_with("Skin.") && random_.Chance(0.3f)) return PressBack();

    Tell("tap {}", name);
    const float holdTime = random_.Range(0, random_.Chance(0.15f) ? 1.5f : 0.08f);
    Touch({at, at}, 0, holdTime);
    // The delay includes the hold, so the gap is timed from the first release: a hold of 0.08 and
    // a gap of 0.2 put the second press at 0.28 seconds. It needs the other finger, and is dropped
    // if that is busy.
    if (random_.Chance(0.25f)) Touch({at, at}, 0, 0.02f, holdTime + random_.Range(0.01f, 0.3f));
}

void Monkey::TapButtonsTogether() {
    const std::vector<Probe::Button> buttons = Probe::Buttons();
    if (buttons.empty()) return;
    const Probe::Button& first = AnyOf(buttons, random_);
    const Probe::Button& second = AnyOf(buttons, random_);
    Tell("tap {} and {}", first.name, second.name);
    if (random_.Chance(0.2f)) return Touch({first.at, second.at}, 0.1f, 0);
    Touch({first.at, first.at}, 0, 0);
    Touch({second.at, second.at}, 0, 0, random_.Range(0, 0.12f));
}

void Monkey::HaveAFit() {
    Tell("a fit");
    fitTime_ = random_.Range(0, kLongestFit);
    // With nothing seen yet, all buttons within reach count as new at the first look.
    seenButtons_.clear();
    patience_ = random_.Range(0, 0.4f);
}

// Presses a button, or the back key, in the first frame in which a new button is within reach.
void Monkey::Pounce() {
    if ((patience_ -= 1 / frameRate_) > 0) return;
    std::vector<Probe::Button> fresh = Probe::Buttons();
    // Only the last look is kept, so a button that goes away and comes back is new again. Names
    // are compared, not places.
    const std::vector<Probe::Button> seen = std::exchange(seenButtons_, fresh);
    std::erase_if(fresh,
                  [&](const auto& one) { return std::ranges::count(seen, one.name, &Probe::Button::name); });
    if (fresh.empty()) return;
    if (random_.Chance(0.4f)) return PressBack();

    const auto [name, at] = AnyOf(fresh, random_);
    Tell("pounce on {}", name);
    Touch({at, at}, 0, 0);
}

void Monkey::TapHint() {
    for (const auto& [name, at] : Probe::Buttons()) {
        if (name != "HintButton") continue;
        Tell("tap {}", name);
        Touch({at, at}, 0, 0.03f);
        if (random_.Chance(0.5f)) HaveAFit();
    }
}

void Monkey::TapAnywhere() {
    const Vec2 at = AnyPoint();
    Tell("tap at {} {}", at.x, at.y);
    Touch({at, at}, 0, 0.05f);
}

void Monkey::SwipeAnywhere() {
    // The end lies between -0.2 and 1.2 of the window on each axis, so a swipe can leave it: from
    // -200 to 1200 for a width of 1000.
    const Stroke stroke{AnyPoint(), 1.4f * AnyPoint() - 0.2f * Vec2(Screen::size())};
    Tell("swipe from {} {}", stroke.from.x, stroke.from.y);
    Touch(stroke, random_.Range(0, 0.6f), 0);
}

void Monkey::TurnBoard() {
    Tell("turn the board");
    const Stroke stroke{Vec2{random_.Value(), 0.93f} * Vec2(Screen::size()), AnyPoint()};
    Touch(stroke, random_.Range(0.05f, 0.6f), 0);
}

// ---- The system

void Monkey::PressBack() {
    // Outside play it mostly quits.
    const UIController* const ui = UIController::instance;
    const bool wouldQuit = !ui || (ui->state() != UIController::State::Gameplay && !ui->atPopup());
    if (wouldQuit && random_.Chance(0.95f)) return;
    Tell("back");
    driver_.Back();
}

void Monkey::Resize() {
    const Vec2i size = random_.Chance(0.15f) ? AnyOf(kOddWindows, random_) : AnyOf(kUsualWindows, random_);
    Tell("resize to {} x {}", size.x, size.y);
    // Gestures under way keep the points they were given in the old window.
    driver_.Resize(size);
}

void Monkey::LeaveAndReturn() {
    Tell("to the background and back");
    driver_.Background();
    // Steps the driver directly, so the gestures stand still meanwhile. The date changes before
    // the return, so that the game comes back to a new day.
    driver_.Step(random_.Between(0, 2), frameRate_);
    if (random_.Chance(0.1f)) Calendar::SetNow(Calendar::Now().AddDays(1));
    driver_.Foreground();
}

void Monkey::SwitchNetwork() {
    Tell("network {}", Device::isNetworkReachable ? "off" : "on");
    driver_.SetNetwork(!Device::isNetworkReachable);
}

void Monkey::DrawFrame() {
    if (draws_) driver_.Draw();
}

}  // namespace lumbrel
