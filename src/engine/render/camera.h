// An orthographic view along its object's forward axis. It clears its target, draws its backdrop canvases and
// then the renderers on its layers. Screen points are pixels and viewport points 0..1, from the bottom left;
// the z of either is the distance in front of the camera.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace lumbrel {

class RenderTexture;

class Camera final : public Component {
public:
    // The first camera made that is still alive and was given `Role::Main`; null when there is none.
    static Camera* main();

    enum class Role { Main, Other };
    explicit Camera(Role role = Role::Main);

    // Half the height of the view, in world units.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 100;

    Color clearColor = kBlack;
    // Cameras draw in rising order.
    int order = 0;
    // Bit n shows the renderers on layer n.
    std::uint32_t cullingMask = ~0u;
    // Null draws to the screen.
    std::shared_ptr<RenderTexture> targetTexture;

    // Of the target.
    Vec2i pixelSize() const;
    float aspect() const;

    // Rays start on the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;

    Mat4 worldToClip() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }
};

}  // namespace lumbrel
