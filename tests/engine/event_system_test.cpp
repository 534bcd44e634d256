/*
 * Feeds queued presses, moves and keys through the input system and compares the events that reach
 * the components, word for word and in order. Components on the cells and lists write what they
 * hear into one shared list, and may then run a reaction that a test has set. Dispatch delivers
 * the queue, ends the frame and hands over the list, leaving it empty for the next step.
 */
#include "engine/input/event_system.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

class Ear : public Component {
public:
    std::function<void(std::string_view event)> react;

protected:
    void Note(const std::string& event) {
        // Noted before reacting, since the reaction may destroy this very object.
        heard.push_back(object().name + " " + event);
        if (react) react(event);
    }
};

class PressEar final : public Ear, public PressHandler, public HoverHandler {
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    // The press also ends when an ancestor starts to drag; isDragging tells that from a real
    // release.
    void OnPointerUp(const PointerEvent& event) override { Note(event.isDragging ? "taken" : "up"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class DragEar final : public Ear, public DragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override {
        Note("drag " + std::to_string(RoundToInt(event.delta.x)));
    }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
};

// A list that holds two cells side by side, A at x 0..100 and B at 100..200.
class EventSystemTest : public testing::Test {
protected:
    static constexpr Vec2 kOnA{50, 50}, kOnB{150, 50}, kOnNothing{500, 500};

    EventSystemTest() { canvas.Add<Canvas>(Canvas::Settings{}); }
    ~EventSystemTest() override { Scene::Clear(); }

    static PressEar& AddCell(RectTransform& parent, std::string name, float x) {
        RectTransform& cell = parent.AddRect(std::move(name)).Pin(Anchor::BottomLeft, {x, 0});
        // Fully transparent, but still something the pointer can hit.
        cell.Add<Image>(nullptr, kClear).raycastTarget = true;
        return cell.Add<PressEar>();
    }

    static std::vector<std::string> Dispatch() {
        Input::Dispatch();
        // Removes what handlers have destroyed, so the next dispatch starts from a tidy scene.
        Scene::EndFrame();
        return std::exchange(heard, {});
    }

    static std::string HitAt(Vec2 point) {
        // The handle is empty where nothing is hit, which gives an empty name.
        const Handle<SceneObject> hit = EventSystem::Raycast(point).object;
        return hit ? hit->name : "";
    }

    // The order of these members matters: each is built from the one above it, and B comes after A
    // in the tree.
    SceneObject& root = Scene::AddRoot("Root");
    RectTransform& canvas = root.AddRect("Canvas");
    RectTransform& list = canvas.AddRect("List").Fill();
    PressEar& a = AddCell(list, "A", 0);
    PressEar& b = AddCell(list, "B", 100);
};

TEST_F(EventSystemTest, ReleaseGoesToThePressedObjectWhereverThePointerIs) {
    Input::QueuePointerDown(0, kOnA);
    Input::QueuePointerUp(0, kOnB);
    // The pointer first moves to B, so the hover changes before A hears the release. A lifted
    // finger hovers over nothing, hence the last exit.
    EXPECT_THAT(Dispatch(), ElementsAre("A enter", "A down", "A exit", "B enter", "A up", "B exit"));
}

TEST_F(EventSystemTest, AnAncestorTakesThePressOverOnceItMovesFarEnough) {
    list.Add<DragEar>();
    Input::QueuePointerDown(0, kOnA);
    // Nine pixels are still a press, not a drag.
    Input::QueuePointerMove(0, kOnA + Vec2(9, 0));
    EXPECT_THAT(Dispatch(), ElementsAre("A enter", "A down"));

    Input::QueuePointerMove(0, kOnA + Vec2(30, 0));
    Input::QueuePointerMove(0, kOnB);
    Input::QueuePointerUp(0, kOnB);
    // Both moves arrive as one, measured from where the last dispatch left the finger: 150 - 59 =
    // 91.
    EXPECT_THAT(Dispatch(), ElementsAre("List begin", "A taken", "A exit", "B enter", "List drag 91",
                                        "List end", "B exit"));
}

TEST_F(EventSystemTest, FingersAreIndependent) {
    Input::QueuePointerDown(0, kOnA);
    Input::QueuePointerDown(1, kOnB);
    Input::QueuePointerUp(0, kOnA);
    EXPECT_THAT(Dispatch(), ElementsAre("A enter", "A down", "B enter", "B down", "A up", "A exit"));
    EXPECT_TRUE(Input::isAnyHeld());

    Input::QueueCancel();
    // A cancelled press hears its exit before its up, the other way round from a normal release.
    EXPECT_THAT(Dispatch(), ElementsAre("B exit", "B up"));
    EXPECT_FALSE(Input::isAnyHeld());
}

TEST_F(EventSystemTest, SwitchingOffInAHandlerEndsOtherPressesAndIgnoresNewOnes) {
    Input::QueuePointerDown(0, kOnA);
    Input::QueuePointerDown(1, kOnB);
    Dispatch();

    // Runs on "A up", in the middle of the dispatch. B is then ended as if cancelled, and the
    // events still queued for fingers 1 and 2 bring nothing more.
    a.react = [](std::string_view) { EventSystem::setEnabled(false); };
    Input::QueuePointerUp(0, kOnA);
    Input::QueuePointerUp(1, kOnB);
    Input::QueuePointerDown(2, kOnB);
    EXPECT_THAT(Dispatch(), ElementsAre("A up", "A exit", "B exit", "B up"));

    EventSystem::setEnabled(true);
    // Finger 2 went down while the system was off, so there is no press for its release to end.
    Input::QueuePointerUp(2, kOnB);
    EXPECT_THAT(Dispatch(), IsEmpty());
}

TEST_F(EventSystemTest, AHandlerMayDestroyEverythingAtAnyEvent) {
    list.Destroy();
    // In the order in which they occur: two on the press, the rest on a release 450 pixels away.
    // Each round destroys the tree at one of them.
    for (const std::string fatal : {"enter", "down", "begin", "taken", "exit", "drag 450", "end"}) {
        RectTransform& doomed = canvas.AddRect("Doomed").Fill();
        const auto destroy = [&](std::string_view event) {
            if (event == fatal) doomed.Destroy();
        };
        // The reaction refers to variables of this round, which is enough because the round ends
        // with the tree destroyed.
        doomed.Add<DragEar>().react = destroy;
        AddCell(doomed, "Cell", 0).react = destroy;

        Input::QueuePointerDown(0, kOnA);
        std::vector<std::string> events = Dispatch();
        Input::QueuePointerUp(0, kOnNothing);
        for (const std::string& event : Dispatch()) events.push_back(event);
        // Nothing may be heard after the fatal event, from the cell or from its parent.
        EXPECT_THAT(events.back(), testing::EndsWith(fatal));
    }
}

TEST_F(EventSystemTest, PicksWhatIsDrawnOnTopAndCanBeReached) {
    RectTransform& cover = canvas.AddRect("Cover").Pin(Anchor::BottomLeft).Size(120, 100);
    // Wider than its parent: without a mask the part beyond x = 120 can be hit too.
    RectTransform& lid = AddCell(cover, "Lid", 0).rectTransform().Size(200, 100);
    EXPECT_EQ(HitAt(kOnB), "Lid");

    cover.Add<Mask>();
    EXPECT_EQ(HitAt(kOnA), "Lid");
    // The mask cuts the lid off at 120, so the point at 150 reaches the cell beneath.
    EXPECT_EQ(HitAt(kOnB), "B");

    lid.setLocalScale(Vec3(0));
    EXPECT_EQ(HitAt(kOnA), "A");
    lid.setLocalScale(Vec3(1));
    // Holds for the children too, so the lid lets the pointer through at full size.
    cover.Add<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(HitAt(kOnA), "A");

    // The canvas with order -1 is added last and still lies below, so the order outweighs the
    // place in the tree.
    for (const int order : {1, -1}) {
        RectTransform& other = root.AddRect("Other");
        other.Add<Canvas>(Canvas::Settings{.order = order});
        AddCell(other, "Order " + std::to_string(order), 0);
    }
    EXPECT_EQ(HitAt(kOnA), "Order 1");
    EXPECT_EQ(HitAt(kOnNothing), "");
}

TEST_F(EventSystemTest, AKeyCountsOnceHoweverLongItIsHeld) {
    for (const bool isFirst : {true, false}) {
        // The second round sends the key down again without a release between, as a held key does.
        Input::QueueKey(Key::Escape, true);
        Dispatch();
        EXPECT_EQ(Input::WasPressedThisFrame(Key::Escape), isFirst);
        EXPECT_FALSE(Input::WasPressedThisFrame(Key::Delete));
    }
}

}  // namespace
}  // namespace lumbrel
