// Where the board's content is on the screen, in viewport units. Before the first board it is nowhere: an
// empty rectangle.
#pragma once

#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace lumbrel {

class Border;
class Camera;

class BoardViewportRect final : public Component {
public:
    BoardViewportRect(const Camera& mainCamera, const Border& border, const SceneObject& towersContainer)
        : mainCamera_(mainCamera), border_(border), towersContainer_(towersContainer) {}

    // Round the outline and the towers' tops.
    Rect rect() const;
    // Round the outline alone.
    Rect tilesRect() const;
    // The bottom of that, in pixels.
    float screenMinY() const;

private:
    const Camera& mainCamera_;
    const Border& border_;
    const SceneObject& towersContainer_;
};

}  // namespace lumbrel
