// The arrows and dots that tell which page of the shop is shown, and which way the other lies.
#pragma once

#include "engine/scene/component.h"

namespace lumbrel {

class Image;
class ScrollSnap;

// Shown while the pages rest and there is one in its direction.
class SkinsPageArrow final : public Component {
public:
    SkinsPageArrow(Image& image, const ScrollSnap& pages, bool isPrevious)
        : image_(image), pages_(pages), isPrevious_(isPrevious) {}

private:
    void Start() override;
    void Update() override;
    bool isVisible() const;

    Image& image_;
    const ScrollSnap& pages_;
    const bool isPrevious_;
};

class SkinsPageDot final : public Component {
public:
    SkinsPageDot(Image& image, const ScrollSnap& pages, int page)
        : image_(image), pages_(pages), page_(page) {}

private:
    void Update() override;

    Image& image_;
    const ScrollSnap& pages_;
    const int page_;
};

}  // namespace lumbrel
