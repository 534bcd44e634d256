/*
 * Puts boxes into a scene and checks which of them a ray or a trigger volume finds. Layers are
 * chosen by bit, so the mask 0b110 takes layers 1 and 2. Triggers are tested when UpdateAll is
 * called, which tells the listeners of boxes that have come in since the last call.
 */
#include "engine/scene/collider.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace lumbrel {
namespace {

BoxCollider& AddBox(Vec3 position, int layer = 0, Vec3 size = Vec3(1), Vec3 center = Vec3(0)) {
    SceneObject& object = Scene::AddRoot("Box");
    object.layer = layer;
    object.setPosition(position);
    return object.Add<BoxCollider>(size, center);
}

TEST(Raycast, FindsTheBoxesOnItsLayersNearestFirst) {
    BoxCollider& scaled = AddBox({0, 0, 8}, 1);
    scaled.object().setLocalScale(Vec3(4));
    // A tower that stands beside the ray and is laid across it.
    BoxCollider& laid = AddBox({-2, 0, 3}, 2, {1, 3, 1}, {0, 1.5f, 0});
    // The turn lays the tower's up axis along x, so it spans x from -2 to 1 and its near face is
    // at z = 2.5.
    laid.object().Rotate(kForward, -90);
    AddBox({0, 0, 1}, 3);
    // The ray starts inside this box and does not report it. Each box after it is left out for one
    // reason: behind, too far, beside the ray, disabled, or without size.
    AddBox({0, 0, 0}, 1);
    AddBox({0, 0, -3}, 1);
    AddBox({0, 0, 30}, 1);
    AddBox({0.6f, 0, 2}, 1);
    AddBox({0, 0, 4}, 1).setEnabled(false);
    AddBox({0, 0, 5}, 1).object().setLocalScale(Vec3(0));

    // Starts with three entries to show that old contents are replaced.
    std::vector<RaycastHit> hits(3);
    Physics::RaycastAll({Vec3(0), kForward}, 20, 0b110, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, &laid);
    EXPECT_NEAR(hits[0].point.z, 2.5f, 1e-5f);
    EXPECT_LT(glm::distance(hits[0].normal, -kForward), 1e-5f);
    EXPECT_EQ(hits[1].collider, &scaled);
    // Four times the size, the cube reaches 2 to each side of z = 8.
    EXPECT_NEAR(hits[1].distance, 6, 1e-5f);
}

TEST(Trigger, ReportsEachEntryOnceAndFollowsTurnedBoxes) {
    int entries = 0;
    TriggerVolume& volume = Scene::AddRoot("Volume").Add<TriggerVolume>(Vec3(1), 0b10u);
    volume.onEnter.Connect([&](BoxCollider&) { ++entries; }).Keep();
    AddBox({0, 0, 0}, 2);
    SceneObject& rod = AddBox({1, 1, 0}, 1, {0.2f, 6, 0.2f}).object();

    // At 45 degrees the rod's bounding box holds the volume, but the rod passes it by.
    for (const auto& [angle, expected] : {std::pair{45, 0}, {-45, 1}, {-40, 1}, {0, 1}, {-45, 2}}) {
        rod.setRotation(AngleAxis(angle, kForward));
        TriggerVolume::UpdateAll();
        EXPECT_EQ(entries, expected) << angle;
    }
}

TEST(Trigger, AListenerMayDestroyTheVolume) {
    int entries = 0;
    TriggerVolume& volume = Scene::AddRoot("Volume").Add<TriggerVolume>();
    volume.onEnter
        .Connect([&](BoxCollider&) {
            ++entries;
            volume.object().Destroy();
        })
        .Keep();
    AddBox({0, 0, 0});
    // Also inside the volume, yet not reported once the first entry has destroyed it.
    AddBox({0, 0.5f, 0});
    TriggerVolume::UpdateAll();
    Scene::EndFrame();
    TriggerVolume::UpdateAll();
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace lumbrel
