/*
 * Checks how scene objects live, move and lay themselves out, by building small hierarchies and,
 * where time matters, running frames. Probe components add each callback they get to one shared
 * list, which a test takes and compares, so that the order counts as well as the number. The pose
 * and layout tests run no frames: they read the results straight after each change.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "support/scene_frames.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;

// Shared by all probes and kept from one test to the next, so a test that compares the whole list
// relies on earlier ones having emptied it.
std::vector<std::string> calls;

// Notes each of its callbacks as "object.callback", and runs `action` inside the one named `when`.
class Probe final : public Component {
public:
    // With no `when`, no callback matches, so the empty action is never called; calling it would
    // throw.
    explicit Probe(std::string when = {}, std::function<void()> action = {})
        : when_(std::move(when)), action_(std::move(action)) {}

    using Component::Listen;
    using Component::StartRoutine;

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // The call is noted before the action runs, so it is on the list even when the action destroys
    // the object.
    void Note(const std::string& callback) {
        calls.push_back(object().name + "." + callback);
        if (callback == when_) action_();
    }

    const std::string when_;
    const std::function<void()> action_;
};

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

TEST(Scene, ComponentsWakeOnceBuiltAndRunOnlyWhileActive) {
    // Nothing wakes until the building function returns. Then the parent's component wakes before
    // the child's, although the child's was added first.
    SceneObject& root = Scene::LoadAdditive("a", [](SceneObject& a) {
        a.AddChild("b").Add<Probe>();
        a.Add<Probe>();
        EXPECT_THAT(calls, ElementsAre());
    });
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));

    RunFrames();
    // The starts follow the order of waking, the updates the order of adding, and every Update
    // comes before the first LateUpdate.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.Start", "b.Start", "b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"));

    // The component is switched off by itself and then its whole object. Making the object active
    // again brings back only b, and b does not start a second time.
    root.Get<Probe>()->setEnabled(false);
    root.setActive(false);
    RunFrames();
    root.setActive(true);
    RunFrames();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.OnDisable", "b.OnDisable", "b.OnEnable", "b.Update", "b.LateUpdate"));
}

TEST(Scene, AnObjectMayDestroyItsParentFromAnyCallback) {
    for (const char* callback :
         {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(callback);
        SceneObject& parent = Scene::AddRoot("parent");
        const Handle<SceneObject> sibling = parent.AddChild("sibling");
        sibling->Add<Probe>();
        // Awake and OnEnable run inside Add, so in those cases the parent is already marked for
        // destruction when the handle is taken.
        const Handle<Probe> probe = parent.AddChild("child").Add<Probe>(callback, [&] {
            parent.Destroy();
            // The parent still takes a child after Destroy, but nothing added to it then may wake.
            parent.AddChild("late").Add<Probe>();
        });
        RunFrames();
        // In the OnDisable and OnDestroy cases nothing has set the action off yet, so the child is
        // destroyed here to do it.
        if (probe) probe->object().Destroy();
        RunFrames();

        EXPECT_FALSE(probe);
        EXPECT_FALSE(sibling);
        EXPECT_TRUE(Scene::roots().empty());
        EXPECT_EQ(std::ranges::count(calls, "child.OnDestroy"), 1);
        EXPECT_EQ(std::ranges::count(calls, "sibling.OnDestroy"), 1);
        EXPECT_EQ(std::ranges::count(TakeCalls(), "late.Awake"), 0);
    }
}

TEST(Scene, RoutinesAndListenersEndWithTheirComponent) {
    int step = 0, heard = 0;
    Signal<> signal;
    Probe& probe = Scene::AddRoot("a").Add<Probe>();
    probe.Listen(signal, [&] { ++heard; });
    // The counter is a parameter and not a capture, because a coroutine keeps its parameters,
    // while captures would go with the temporary lambda.
    probe.StartRoutine([](int& counter) -> Routine {
        ++counter;
        co_await NextFrame();
        while (true) {
            ++counter;
            co_await Wait(0.25f);
        }
    }(step));

    std::vector<int> steps{step};
    for (int frame = 0; frame < 4; ++frame) {
        RunFrames();
        steps.push_back(step);
    }
    // The routine runs up to its first co_await at once, hence 1 before any frame. The first frame
    // makes it 2, and the wait of 0.25 s is over three frames later.
    EXPECT_THAT(steps, ElementsAre(1, 2, 2, 2, 3));

    signal();
    probe.object().Destroy();
    // Sent before any frame has run since Destroy, so the listener must be cut off at once.
    signal();
    RunFrames(4);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(heard, 1);
}

TEST(Signal, ListenersMayComeAndGoDuringACall) {
    Signal<> signal;
    std::string heard;
    Connection first, second, third;
    first = signal.Connect([&] {
        // The listener goes on after disconnecting itself, and its captures must still hold. The
        // second one is not called even in this call, and the third only from the next, hence
        // "ac".
        first.Disconnect();
        second.Disconnect();
        third = signal.Connect([&] { heard += 'c'; });
        heard += 'a';
    });
    second = signal.Connect([&] { heard += 'b'; });
    signal();
    signal();
    EXPECT_EQ(heard, "ac");
}

TEST(SceneObject, ReparentingKeepsTheChosenPose) {
    SceneObject& root = Scene::AddRoot("root");
    SceneObject& turned = root.AddChild("turned");
    turned.setLocalPosition({1, 0, 0});
    turned.setLocalRotation(Euler({0, 90, 0}));
    turned.setLocalScale(Vec3(2));
    SceneObject& object = root.AddChild("object");
    object.setLocalPosition({0, 0, 1});

    object.SetParent(turned, SceneObject::Keep::LocalPose);
    // The quarter turn points the parent's forward along +x, and its scale doubles the distance: 1
    // + 2 × 1 = 3. Back the other way, (5 - 3) / 2 = 1 along forward.
    EXPECT_THAT(object.position(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(object.InverseTransformPoint({5, 0, 0}), IsNear(kForward));

    object.SetParent(root, SceneObject::Keep::WorldPose);
    EXPECT_THAT(object.localPosition(), IsNear(Vec3(3, 0, 0)));
    EXPECT_THAT(object.localScale(), IsNear(Vec3(2)));
    EXPECT_THAT(EulerAngles(object.localRotation()), IsNear(Vec3(0, 90, 0)));
}

TEST(Rotation, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsNear(-kUp));
    // About z, right becomes up; about x, up becomes forward; about y, forward becomes right
    // again. Other orders of turning can end elsewhere.
    EXPECT_THAT(Euler({90, 90, 90}) * kRight, IsNear(kRight));
    EXPECT_THAT(EulerAngles(Euler({-20, 200, 30})), IsNear(Vec3(340, 200, 30)));
    // Opposite directions have a cross product of zero, so it gives no axis to turn about.
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp));
}

TEST(RectTransform, ChildrenFollowTheirAnchors) {
    RectTransform& panel = Scene::AddRoot("root").AddRect("panel").Pin(Anchor::BottomLeft).Size(400, 200);
    RectTransform& inner = panel.AddRect("inner").Fill({.left = 10, .right = 30, .top = 20});
    RectTransform& corner =
        inner.AddRect("corner").Pin(Anchor::TopRight, {-5, -5}).Size(40).Pivot(Anchor::Center);

    panel.setSize({800, 600});
    // Right is 800 - 30 and top is 600 - 20. The corner ends 5 short of both, at (765, 575), and
    // changing its pivot after pinning has not moved it.
    EXPECT_EQ(inner.worldRect(), (Rect{{10, 0}, {770, 580}}));
    EXPECT_EQ(corner.worldRect(), (Rect{{725, 535}, {765, 575}}));

    // The position is that of the pivot, here the centre. The panel grows by 100 in width alone,
    // so the top right anchor carries the corner from 700 to 800.
    corner.setPosition({700, 500, 0});
    panel.setSize({900, 600});
    EXPECT_THAT(corner.position(), IsNear(Vec3(800, 500, 0)));
}

}  // namespace
}  // namespace lumbrel
