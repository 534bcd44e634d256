// The player's picture, which marks the position on the levels bar.
#pragma once

#include "ui/levels_bar/bar_element.h"

namespace lumbrel {

class RawImage;

class Avatar final : public BarElement {
public:
    // References only: copying the struct copies none of the objects, which must live for as long
    // as the avatar uses them.
    struct Parts {
        SceneObject& defaultAvatar;
        SceneObject& customAvatar;
        RawImage& customAvatarImage;
    };

    explicit Avatar(const Parts& parts) : parts_(parts) {}

    // Reads x alone, which is enough because setScale writes one value to all three axes.
    float scale() const { return object().localScale().x; }
    void setScale(float scale) { object().setLocalScale(Vec3(scale)); }
    bool visible() const { return object().active(); }
    void setVisible(bool visible) { object().setActive(visible); }

private:
    void Update() override;

    const Parts parts_;
};

}  // namespace lumbrel
