/*
 * Checks the animation library by driving trees of nodes by hand and comparing what they leave
 * behind. Most tests build a tree from small helpers, start it, feed it time in chosen steps, and
 * then look at a string of call letters, the last tweened value and the time taken. The player
 * tests do the same one level up, with named animations, queues and callbacks that act on their
 * own player. Tests that need a scene run its frames instead of, or along with, the manual steps.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "lib/anim/animated_component_template.h"
#include "lib/anim/anims.h"
#include "lib/anim/global_player.h"
#include "lib/anim/shake_tween.h"
#include "support/log_capture.h"
#include "support/scene_frames.h"

namespace lumbrel {
namespace {

using namespace Anims;
using enum AnimResult;

class AnimTest : public testing::Test {
protected:
    // Leaves a letter in `calls`.
    Anim Mark(char letter) {
        // The call keeps a pointer to the fixture, so no animation made here may run after the
        // test is over.
        return Call([this, letter] { calls += letter; });
    }

    // Takes `value` from 0 to `end`, evenly.
    Anim Ramp(float end, float duration) {
        return FloatTween(0, end, [this](float v) { value = v; })
            .SetDuration(duration)
            .SetEase(Easing::Linear);
    }

    // Leaves the time that the node took in `consumed`.
    AnimResult Advance(IAnim& anim, float seconds) { return anim.NextFrame(consumed = seconds); }

    std::string calls;
    // Starts at a value that no ramp from 0 upwards writes, so a tween that did nothing differs
    // from one that wrote its start.
    float value = -1;
    float consumed = 0;
};

// ---- Trees

TEST_F(AnimTest, LeftOverTimeFlowsThroughASequence) {
    const Anim tree = Mark('a') + Pause(0.25f) + Mark('b') + Ramp(10, 1) * Pause(0.5f) + Mark('c');
    // Starting already runs whatever takes no time, here the first mark, and halts at the first
    // node that needs some.
    EXPECT_EQ(tree->StartAnimation(), Active);
    EXPECT_EQ(calls, "a");

    // The pause takes 0.25 of the 0.5 seconds and the ramp gets the rest: a quarter of its one
    // second, so 2.5 of 10.
    EXPECT_EQ(Advance(*tree, 0.5f), Active);
    EXPECT_EQ(calls, "ab");
    EXPECT_EQ(value, 2.5f);

    // The group is as long as its longest member, one second, and 0.75 of that is left. The other
    // 1.25 seconds are not reported as consumed.
    EXPECT_EQ(Advance(*tree, 2), Completed);
    EXPECT_EQ(consumed, 0.75f);
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(value, 10);
}

TEST_F(AnimTest, SomeTreesAreDoneAtTheirStart) {
    for (const Anim& tree : {Empty(), Pause(0), Pause(-1), SkipFrames(0), Sequence(), Merge(), Ramp(3, 0),
                             Loop(Empty()), Until([] { return true; }), If([] { return false; }, Pause(1)),
                             Dynamic(Empty), MasterSlave(Empty(), Mark('x'))}) {
        EXPECT_EQ(tree->StartAnimation(), Completed);
    }
    // A ramp without duration still writes its end value when it starts.
    EXPECT_EQ(value, 3);
    // The primary is done at once, so its slave never gets to make its mark.
    EXPECT_EQ(calls, "");
}

TEST_F(AnimTest, LoopsCountAndSlavesEndWithTheirPrimary) {
    // A count of 0 still plays one round, just as 1 does.
    for (const auto& [loops, expected] : {std::pair{0, "x"}, {1, "x"}, {3, "xxx"}}) {
        calls.clear();
        const Anim loop = Loop(loops, Pause(1) + Mark('x'));
        loop->StartAnimation();
        EXPECT_EQ(Advance(*loop, 10), Completed);
        EXPECT_EQ(calls, expected);
    }

    // The slave is cut off together with its primary after 0.5 of its 2 seconds, a quarter of the
    // way to 8, although a whole second was offered.
    const Anim pair = MasterSlave(Pause(0.5f), Ramp(8, 2));
    pair->StartAnimation();
    EXPECT_EQ(Advance(*pair, 1), Completed);
    EXPECT_EQ(value, 2);
}

TEST_F(AnimTest, OperatorsExtendInPlaceAndASecondOwnerGetsACopy) {
    const Anim pause = Pause(1).SetName("Wait");
    const Anim first = pause + Pause(3);
    // Adding to a sequence puts the new part into that same node and returns it. For groups this
    // also holds when the group is on the right.
    EXPECT_EQ(first + Pause(0), first);
    const Anim group = Pause(1) * Pause(2);
    EXPECT_EQ(Pause(5) * group, group);
    EXPECT_EQ(group->duration(), 5);

    // The pause already belongs to the first sequence, so this one takes a copy, and the new
    // duration of 7 reaches the copy alone: 1 + 7 = 8.
    const Anim second = Pause(1) + pause;
    second.SetDuration("Wait", 7);
    EXPECT_EQ(second->duration(), 8);
    EXPECT_EQ(pause->duration(), 1);

    // A sequence shares out a new total in proportion: 1 + 3 seconds squeezed into 2 halve each
    // part. That the pause itself changes shows that the first owner holds the original.
    first.SetDuration(2);
    EXPECT_EQ(pause->duration(), 0.5f);
    // A part of unknown length makes the whole unknown, and the duration is then left as it was.
    EXPECT_FALSE((first + Empty()).SetDuration(9)->durationIsKnown());
    EXPECT_EQ(pause->duration(), 0.5f);
}

TEST_F(AnimTest, ParametersFindTheirNodesAndKeepTheirTypes) {
    float looped = 0;
    const Anim tree =
        Ramp(1, 0) * Loop(FloatTween(0, 1, [&](float v) { looped = v; })) * Mark('a').SetName("Call");
    // The callback is wrapped in std::function explicitly, because a parameter is accepted only in
    // the exact type that its node holds.
    tree.SetEndValue(5).SetParameter("Call", "Callback", std::function<void()>([this] { calls += 'b'; }));
    EXPECT_THROW(tree.SetEndValue(kNoRotation), std::bad_any_cast);
    EXPECT_THROW(tree.SetParameter("Callback", 1), std::bad_any_cast);
    // A name that no node bears is passed over without an error.
    tree.SetParameter("Nobody", "endValue", 9);

    tree->StartAnimation();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(looped, 1) << "parameters stop at a loop";
    EXPECT_EQ(calls, "b");
}

// ---- Players

TEST_F(AnimTest, APlayerPausesQueuesAndLoops) {
    const LogCapture log;
    AnimPlayer player;
    player.Add("Up", Ramp(10, 1)).Add("Other", Mark('o') + Ramp(4, 1));
    player.Play("Missing");
    EXPECT_THAT(log.errors, testing::ElementsAre("Unknown animation: Missing"));

    player.Play();
    // Up has reached 5 here. The 9 seconds during the pause are lost to it, and the 0.25 after it
    // bring it to 7.5.
    Advance(player, 0.5f);
    player.Pause();
    Advance(player, 9);
    player.Play();
    player.PlayOrAddToQueue("Other");
    Advance(player, 0.25f);
    EXPECT_EQ(value, 7.5f);
    EXPECT_EQ(calls, "");

    // Half of this step finishes the first animation and the other half already runs the queued
    // one, which makes its mark at the start.
    EXPECT_EQ(Advance(player, 0.5f), Active);
    EXPECT_EQ(player.currentAnimName(), "Other");

    player.isLoop = true;
    player.Play();
    // Rounds begin at 0, 1 and 2 seconds, which adds three marks to the one from the queue. The
    // last round is half done, so the value is 2, while the time counts on across the rounds.
    Advance(player, 2.5f);
    EXPECT_EQ(calls, "oooo");
    EXPECT_EQ(value, 2);
    EXPECT_EQ(player.time(), 2.5f);
}

TEST_F(AnimTest, AJumpToTheEndRunsTheLastCallWhateverTheRounding) {
    // Adding up such fractions in floating point can end a hair short of the total, and a jump to
    // that time must not leave out the call at the very end.
    for (int tenths = 1; tenths < 40; ++tenths) {
        calls.clear();
        AnimPlayer player(Pause(0.1f * tenths) + Ramp(1, 0.35f) + Pause(0.05f) + Mark('z'));
        player.GotoEndAndStop();
        EXPECT_EQ(calls, "z") << tenths;
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST_F(AnimTest, APlayerIsANodeToo) {
    const Anim tree = Anim(Player(Ramp(1, 1))) + Mark('a');
    // The end value passes through the player to the ramp inside it.
    tree.SetEndValue(6)->StartAnimation();
    EXPECT_EQ(Advance(*tree, 1), Completed);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(calls, "a");
}

TEST_F(AnimTest, ACallbackHasTheLastWordOnItsOwnPlayer) {
    using Owner = std::unique_ptr<AnimPlayer>;
    const struct {
        const char* what;
        std::function<void(Owner&)> act;
        const char* callsAfterThatFrame;
        const char* callsAtTheEnd;
    } cases[] = {
        {"restart", [](Owner& p) { p->Play(); }, "aa", "aabc"},
        {"stop", [](Owner& p) { p->Stop(); }, "abc", "abc"},
        {"switch", [](Owner& p) { p->Play("Other"); }, "abc", "abco"},
        {"replace", [this](Owner& p) { (*p = AnimPlayer(Pause(1) + Mark('n'))).Play(); }, "abc", "abcn"},
        {"destroy", [](Owner& p) { p.reset(); }, "a", "a"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        calls.clear();
        Owner player = std::make_unique<AnimPlayer>();
        // Lets the callback act only once. Without it, the restarted animation would restart
        // itself each time it got there.
        bool hasActed = false;
        const auto inner = [&] {
            return Pause(1) + Call([&] {
                       if (!std::exchange(hasActed, true)) test.act(player);
                   });
        };
        const Anim main = Mark('a') + (inner() + Mark('b')) * Pause(1) + Mark('c');
        player->Add("Main", Dynamic([main] { return main; })).Add("Other", Pause(1) + Mark('o'));

        player->Play();
        // One second brings the inner pause to its end, so the callback acts in the middle of this
        // frame. A restart drops the rest of the frame, while stop, switch and replace still let b
        // and c be marked.
        Advance(*player, 1);
        EXPECT_EQ(calls, test.callsAfterThatFrame);
        // In the last case the player is gone, and nothing may be marked after its own callback
        // has destroyed it.
        if (player) {
            EXPECT_EQ(Advance(*player, 1), Completed);
        }
        EXPECT_EQ(calls, test.callsAtTheEnd);
    }
}

TEST_F(AnimTest, TheGlobalPlayerRunsEachNodeOnce) {
    Scene::AddRoot("Root").Add<GlobalPlayer>();
    GlobalPlayer::DelayCall(0, [this] { calls += '0'; });
    GlobalPlayer::DelayCall(0.25f, [this] { GlobalPlayer::NextFrameCall([this] { calls += 'd'; }); });
    const Anim twice = SkipFrames(2) + Mark('t');
    GlobalPlayer::Play(twice);
    // Playing a node that is already running does not add it again: its mark appears once.
    GlobalPlayer::Play(twice);

    RunFrames(1);
    EXPECT_EQ(calls, "0");
    RunFrames(2);
    EXPECT_EQ(calls, "0td");
}

// ---- Tweens

TEST_F(AnimTest, EveryCurveHasItsEndsAndItsShape) {
    // At a quarter and at three quarters, in the order of the enumeration.
    const Vec2 shapes[] = {{0.25, 0.75},      {0.0625, 0.5625}, {0.4375, 0.9375},  {0.125, 0.875},
                           {0.0156, 0.4219},  {0.5781, 0.9844}, {0.0625, 0.9375},  {0.2366, 0.9594},
                           {0.0039, 0.3164},  {0.6836, 0.9961}, {0.0313, 0.9688},  {0.0010, 0.2373},
                           {0.7627, 0.9990},  {0.0156, 0.9844}, {0.0761, 0.6173},  {0.3827, 0.9239},
                           {0.1464, 0.8536},  {0.0055, 0.1768}, {0.8232, 0.9945},  {0.0156, 0.9844},
                           {0.0318, 0.3386},  {0.6614, 0.9682}, {0.0670, 0.9330},  {0.0039, -0.125},
                           {1.125, 0.9961},   {0, 1},           {-0.0641, 0.1826}, {0.8174, 1.0641},
                           {-0.0997, 1.0997}, {0.0273, 0.5273}, {0.4727, 0.9727},  {0.1172, 0.8828}};
    for (const Easing easing : EnumHelper<Easing>::Values()) {
        SCOPED_TRACE(Name(easing));
        const EasingFuncs::Func& curve = EasingFuncs::Get(easing);
        EXPECT_NEAR(curve(0), 0, 1e-6);
        EXPECT_NEAR(curve(1), 1, 1e-6);
        // The table is read by the number of the enumerator, so its order must follow the
        // enumeration. The second pair, for example, is the square: 0.0625 and 0.5625.
        EXPECT_NEAR(curve(0.25f), shapes[static_cast<int>(easing)].x, 0.003);
        EXPECT_NEAR(curve(0.75f), shapes[static_cast<int>(easing)].y, 0.003);
    }
    // The first number past the last curve must throw, not read beyond the table.
    EXPECT_THROW(EasingFuncs::Get(static_cast<Easing>(32)), std::out_of_range);
}

TEST_F(AnimTest, TheBezierCurveEndsForAnyProgress) {
    EXPECT_NEAR(EasingFuncs::Cubic::FastOutSlowIn(0.5f), 0.77558, 1e-5);
    // Progress outside 0 to 1 is held to the nearer end, and a value that is no number counts as
    // 0.
    EXPECT_NEAR(EasingFuncs::Cubic::FastOutSlowIn(7), 1, 1e-6);
    EXPECT_NEAR(EasingFuncs::Cubic::FastOutSlowIn(-1), 0, 1e-6);
    EXPECT_NEAR(EasingFuncs::Cubic::FastOutSlowIn(std::nanf("")), 0, 1e-6);
}

TEST_F(AnimTest, AnAngleGoesTheShortWayAndNeverOvershoots) {
    const Anim turn = AngleTween([] { return 350.0f; }, 10, [this](float v) { value = v; });
    turn.SetDuration(1).SetEase(Easing::BackOut)->StartAnimation();
    Advance(*turn, 0.5f);
    // From 350 to 10 the short way is 20 degrees upwards, so the end is 370 and not 10. The curve
    // has already run past its end at half time, and the angle is held there.
    EXPECT_EQ(value, 370);
}

TEST_F(AnimTest, AShakeTakesShortStepsAndComesHome) {
    value = 2;
    ShakeTween shake([this](float v) { value = v; }, [this] { return value; }, 30, 400, 7);
    shake.StartAnimation();
    EXPECT_EQ(Advance(shake, 0.1f), Active);
    // Of the 0.1 seconds offered it takes only a thirtieth, so a long frame cannot jump over the
    // swings.
    EXPECT_EQ(consumed, 1 / 30.0f);
    EXPECT_FLOAT_EQ(value, 3);
    for (int frames = 0; Advance(shake, 1 / 60.0f) == Active; ++frames) ASSERT_LT(frames, 1000);
    // Back at exactly the value that was read at the start, with no remainder of the shaking.
    EXPECT_EQ(value, 2);
}

TEST_F(AnimTest, SceneTweensStartFromWhereTheObjectIsAndOutliveIt) {
    SceneObject& object = Scene::AddRoot("Root").AddChild("Thing");
    auto& sample = object.Add<AnimatedComponentTemplate>();
    object.setLocalScale(Vec3(3));
    sample.Show();
    RunFrames(5);
    EXPECT_FLOAT_EQ(object.localScale().y, 1.25f);

    AnimPlayer player(LocalY(object, 4).SetDuration(1) * ShakeLocalPosition(object, kRight, 900, 7)
                      + SetActive(object, false));
    player.Play();
    Advance(player, 0.02f);
    object.Destroy();
    // Ends the frame after the destruction, so the remaining steps, the final SetActive included,
    // run with the object gone and must still come to an end.
    Scene::EndFrame();
    for (int frames = 0; Advance(player, 0.02f) == Active; ++frames) ASSERT_LT(frames, 1000);
}

}  // namespace
}  // namespace lumbrel
