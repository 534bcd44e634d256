/*
 * Tests the small helpers of lib through their public calls: storage, pooling, parsing, rounding,
 * rectangles, resources and the thread queue. A test that cares about logging creates its
 * LogCapture before the calls under test and reads the collected errors afterwards. The pool,
 * rectangle and router tests need objects in a scene, so they hang them under a root they add
 * first.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/scene/scene.h"
#include "lib/android_native_resources.h"
#include "lib/anim/easing.h"
#include "lib/color_extensions.h"
#include "lib/grid_2d.h"
#include "lib/j_list.h"
#include "lib/scene_objects_pool.h"
#include "lib/thread_router.h"
#include "lib/transform_extensions.h"
#include "lib/vector_extensions.h"
#include "support/log_capture.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Grid2D, AddressesAMovedRectangleAndSparesWhatIsOutside) {
    const LogCapture log;
    Grid2D<int> grid(1, 1);
    grid.SetRect(-2, -1, 2, 1);
    grid.Fill(7);
    grid[{2, 1}] = 1;
    EXPECT_EQ(grid[Vec2i(-2, -1)], 7);
    EXPECT_THAT(log.errors, IsEmpty());

    // The rectangle's far corner is inclusive, so columns run from -2 to 2. The message counts
    // from the near corner: 3 - (-2) = 5 and 0 - (-1) = 1. The write lands in the undefined slot
    // and spares the cell (2, 1).
    grid[{3, 0}] = 9;
    EXPECT_THAT(log.errors, ElementsAre("Grid2D out of bounds: (5, 1)"));
    EXPECT_EQ(grid.undefined, 9);
    EXPECT_EQ(grid[Vec2i(2, 1)], 1);

    grid.SetSize(2, 2);
    EXPECT_EQ(grid[Vec2i(-2, -1)], 7) << "shrinking keeps the storage";
    grid.SetSize(9, 9);
    EXPECT_EQ(grid[Vec2i(-2, -1)], 0);
}

TEST(JList, GrowsByDoublingAndRefusesBadRangesUnchanged) {
    JList<int> list;
    for (int i = 1; i <= 5; ++i) list.Add(i);
    EXPECT_EQ(list.capacity(), 8);

    EXPECT_THROW(list.RemoveRange(3, 3), std::invalid_argument);
    EXPECT_THROW(list.RemoveRange(-1, 1), std::out_of_range);
    EXPECT_THROW(list.setCount(-1), std::out_of_range);
    EXPECT_THROW(list.setCapacity(4), std::out_of_range);
    EXPECT_THROW(list[8], std::out_of_range);

    // The items become 1, 4, 5. The slot behind them held a 4 before the removal, so the 0 shows
    // that growing the count clears it.
    list.RemoveRange(1, 2);
    list.setCount(4);
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(1, 4, 5, 0));
}

TEST(SceneObjectsPool, KeepsTheActiveObjectsFirst) {
    struct Thing final : Component {};
    SceneObject& root = Scene::AddRoot("Root");
    SceneObjectsPool<Thing> pool(
        3, [](SceneObject& parent) -> Thing& { return parent.AddChild("Thing").Add<Thing>(); }, root);
    const auto switchedOn = [&] {
        std::string marks;
        for (const SceneObject* child : root.children()) marks += child->active() ? '#' : '.';
        return marks;
    };
    EXPECT_EQ(switchedOn(), "...");
    pool.setActiveCount(5);
    pool.setActiveCount(2);
    EXPECT_EQ(switchedOn(), "##...");

    // Switching off the first of two active objects makes the second the pool's first, while the
    // order of the children under the root stays as it was.
    Thing& second = pool.last();
    pool.Deactivate(pool.first());
    EXPECT_EQ(switchedOn(), ".#...");
    EXPECT_EQ(&pool.first(), &second);

    pool.activateActiveObjects = false;
    pool.setActiveCount(4);
    EXPECT_EQ(switchedOn(), ".#...");
}

TEST(EnumHelper, ParsesNamesAndOnlyTheNumbersOfMembers) {
    using Helper = EnumHelper<Easing>;
    EXPECT_EQ(Helper::Length(), 32);
    EXPECT_EQ(Helper::ParseOrDefault("BackOut", Easing::Linear), Easing::BackOut);
    EXPECT_EQ(Helper::ParseOrDefault("31", Easing::Linear), Easing::BounceInOut);
    // One past the last member, a negative number, the wrong case, nothing at all, and a number
    // too large for an int.
    for (const char* bad : {"32", "-1", "backout", "", "99999999999"}) {
        EXPECT_EQ(Helper::ParseOrDefault(bad, Easing::CubicIn), Easing::CubicIn) << bad;
    }
}

TEST(Extensions, RoundHalvesToEven) {
    using namespace VectorExtensions;
    EXPECT_EQ(FloorToInt({1.5f, -1.5f}), Vec2i(2, -2));
    EXPECT_EQ(FloorToInt({0.7f, 2.5f}), Vec2i(1, 2));
    // (3, 4) has length 5 and rounds from (0.6, 0.8). A zero vector has no direction and stays
    // zero.
    EXPECT_EQ(RoundNormalized({3, 4}), Vec2i(1, 1));
    EXPECT_EQ(RoundNormalized({0, 0}), Vec2i(0, 0));
    // 0.5 * 255 = 127.5 rounds to 128, which is 80 in hex. Channels outside 0..1 are clamped.
    EXPECT_EQ(ColorExtensions::ToStringHexRGB({1, 0.5f, 0, 1}), "FF8000");
    EXPECT_EQ(ColorExtensions::ToStringHexRGB({1.2f, -1, 0.2f, 0}), "FF0033");
    EXPECT_EQ(ColorUtils::IntToRGBColor(0x12345678), (Color32{0x34, 0x56, 0x78, 255}));
}

TEST(Extensions, FindARectangleInOtherSpaces) {
    RectTransform& parent = Scene::AddRoot("Root").AddRect("Parent").Size(400, 200);
    parent.setLocalScale(Vec3(2));
    const RectTransform& child = parent.AddRect("Child").Pin(Anchor::TopRight, {-10, -20}).Size(100, 50);

    using namespace TransformExtensions;
    // Measured from the parent's corner, the right edge is 400 - 10 = 390 and the top 200 - 20 =
    // 180. From its centre, 200 and 100 come off, and the scale of 2 then doubles the result in
    // world space.
    EXPECT_EQ(GetRectInParentSpace(child), (Rect{{290, 130}, {390, 180}}));
    EXPECT_EQ(GetRectInAnotherSpace(child, parent), (Rect{{90, 30}, {190, 80}}));
    EXPECT_EQ(GetRectInWorldSpace(child), (Rect{{180, 60}, {380, 160}}));
}

TEST(AndroidNativeResources, AMissingResourceIsNoError) {
    const LogCapture log;
    EXPECT_TRUE(AndroidNativeResources::LoadTexture("drawable", "ic_notification"));
    EXPECT_FALSE(AndroidNativeResources::LoadTexture("drawable", "no_such_picture"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(ThreadRouter, RunsWhatAnotherThreadQueuedInOrder) {
    Scene::AddRoot("Root").Add<ThreadRouter>();
    std::string calls;
    std::thread([&] {
        // The inner call is made on the main thread during the update, yet it joins the queue
        // behind the others, so b follows a within the same update.
        ThreadRouter::RunOnMainThread([&] { ThreadRouter::RunOnMainThread([&] { calls += 'b'; }); });
        ThreadRouter::RunOnMainThread(nullptr);
        ThreadRouter::RunOnMainThread([&] { calls += 'a'; });
    }).join();
    EXPECT_EQ(calls, "");
    Scene::Update();
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace lumbrel
