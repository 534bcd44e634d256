// The root of a tree of interface rectangles. It covers the screen; its world space is screen pixels from
// the bottom left, and its own space is reference units.
#pragma once

#include "engine/input/event_system.h"
#include "engine/scene/rect_transform.h"

namespace lumbrel {

class Camera;
class UIBatcher;

class Canvas final : public Raycaster {
public:
    struct Settings {
        // Null: an overlay, drawn over everything. Otherwise a backdrop, which that camera draws into its
        // target before its 3D scene.
        const Camera* camera = nullptr;
        // Higher draws later and is hit first.
        int order = 0;
        Vec2 referenceSize{828, 1472};
    };

    // Add it to a rectangle whose parent is a plain object at the origin.
    explicit Canvas(Settings settings);

    // 0 scales the reference size to the screen's width, 1 to its height.
    void setMatchWidthOrHeight(float match);

    // Null for an overlay.
    const Camera* camera() const { return settings_.camera; }

    // Screen pixels a reference unit.
    float scaleFactor() const;

    // Fits every canvas to the screen and runs its layouts. The frame loop does this before drawing.
    static void ForceUpdateAll();

    // For the renderer: refills the batcher with a camera's backdrops, or with the overlays for null.
    static void Gather(const Camera* camera, UIBatcher& batcher);

    // Draws each overlay once and unseen, so that its pictures and glyphs are ready when it is uncovered.
    static void WarmUpAll();

    int priority() const override;
    void Raycast(Vec2 screenPoint, std::vector<RaycastResult>& results) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { FitToScreen(); }
    void FitToScreen();

    const Settings settings_;
    float match_ = 0;
};

// Fades everything under it, and can let presses through it.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float startAlpha = 1) : alpha(startAlpha) { rectTransform().ui.group = this; }

    float alpha;
    bool blocksRaycasts = true;
};

// Clips drawing and presses under it to its rectangle, while it is enabled.
class Mask final : public Component {
public:
    explicit Mask(float radius = 0) : cornerRadius(radius) { rectTransform().ui.mask = this; }

    float cornerRadius;
};

}  // namespace lumbrel
