/*
 * Converts points between world, viewport and pixels for an orthographic view, and builds its
 * projection. Both directions and the matrix rest on halfExtents(), which follows the target's
 * current size, so they stay in agreement when that changes. While enabled, a camera is in the
 * running list from which Graphics takes the ones to draw.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/os/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/running_list.h"
#include "engine/scene/scene_object.h"

namespace lumbrel {
namespace {

Handle<Camera> mainCamera;

}  // namespace

Camera* Camera::main() {
    return mainCamera.get();
}

Camera::Camera(Role role) {
    // A later main camera does not displace one that is still there.
    if (role == Role::Main && !mainCamera) mainCamera = this;
}

Vec2i Camera::pixelSize() const {
    return targetTexture ? targetTexture->size() : Screen::size();
}

float Camera::aspect() const {
    // Held as floats, since 1920 / 1080 in ints would give 1.
    const Vec2 size = pixelSize();
    return size.x / size.y;
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const Quat rotation = object().rotation();
    // With a size of 5 and an aspect of 2, the point (1, 0.5) becomes (10, 0), the middle of the
    // right edge.
    const Vec3 inView((point * 2.0f - 1.0f) * halfExtents(), nearClip);
    return {object().position() + rotation * inView, rotation * kForward};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return ViewportPointToRay(point / Vec2(pixelSize()));
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 inView = object().InverseTransformDirection(point - object().position());
    return {Vec2(inView) / halfExtents() * 0.5f + 0.5f, inView.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(pixelSize(), 1);
}

Mat4 Camera::worldToClip() const {
    const Vec2 half = halfExtents();
    // The pose is built with a scale of 1, so scaling the object does not zoom the view.
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
           * glm::inverse(PoseMatrix(object().position(), object().rotation(), Vec3(1)));
}

void Camera::OnEnable() {
    RunningList<Camera>::Add(*this);
}

void Camera::OnDisable() {
    RunningList<Camera>::Remove(*this);
}

}  // namespace lumbrel
