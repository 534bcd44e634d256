// Components that suit the interface to the device that it runs on.
#pragma once

#include <vector>

#include "engine/os/device.h"
#include "engine/scene/component.h"

namespace lumbrel {

class Canvas;

// Keeps its object active only on these platforms.
class PlatformDependentElement final : public Component {
public:
    explicit PlatformDependentElement(std::vector<Platform> platforms) : platforms_(std::move(platforms)) {}

private:
    void Awake() override;

    const std::vector<Platform> platforms_;
};

// On a screen as wide as a tablet's, holds the board's first scale down. The object "Lenta", if the scene has
// one, is placed like "LentaTabletTransform" there, and like "LentaPhoneTransform" elsewhere.
class TabletCustomization final : public Component {
private:
    void Awake() override;
};

// Keeps the drag threshold the same in reference units, however dense the screen is.
class UIDragThreshold final : public Component {
public:
    explicit UIDragThreshold(const Canvas& mainCanvas) : mainCanvas_(mainCanvas) {}

private:
    void Update() override;

    const Canvas& mainCanvas_;
};

}  // namespace lumbrel
