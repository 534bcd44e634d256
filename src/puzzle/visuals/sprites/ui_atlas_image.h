// Puts a named sprite on an interface image. Scenes are built before the atlases are loaded, so the name is
// looked up when the object wakes.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace lumbrel {

class Image;
struct Sprite;

class UIAtlasImage final : public Component {
public:
    // Uses the object's Image, adding a white one if it has none.
    explicit UIAtlasImage(std::string_view spriteName);

    Image& image() const { return image_; }
    const std::string& spriteName() const { return spriteName_; }

    // Both need the atlases loaded.
    void SetSprite(std::string_view name);
    void SetSprite(const Sprite* sprite);

private:
    void Awake() override;

    Image& image_;
    std::string spriteName_;
};

}  // namespace lumbrel
