/*
 * Lists what a player could press or read at this moment, by applying the engine's own raycast and
 * layout to the live scene. Buttons are tested by pressing in thought at a few points, labels by
 * their opacity, masks and place on the screen. The work is done in the engine's coordinates, and
 * results are turned over to count from the top left at the very end.
 */
#include "driver/driver.h"
#include "driver/probe.h"
#include "engine/os/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/popups/popup_button.h"
#include "ui/widgets/default_button.h"

namespace lumbrel::Probe {
namespace {

constexpr float kFaintestLabel = 0.05f;

// Where to try a button, in fractions of it: its middle may be covered, or off the screen.
constexpr Vec2 kTrialPoints[] = {{0.5f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f}};

Rect ScreenRect() {
    return {Vec2(0), Screen::size()};
}

// Where a button is a part of a popup's button, that whole bears the name.
std::string NameOf(const DefaultButton& button) {
    const auto* const whole = button.object().GetInParents<PopupButton>();
    return whole ? whole->object().name : button.object().name;
}

bool Reaches(Vec2 screenPoint, const DefaultButton& button) {
    if (!ScreenRect().Contains(screenPoint)) return false;
    const Handle<SceneObject> hit = EventSystem::Raycast(screenPoint).object;
    // The hit is often a part of the button, such as its text, so the search goes up from there.
    // Identity matters: a different button lying on top takes the press itself.
    return hit && hit->GetInParents<DefaultButton>() == &button;
}

// Opacity multiplies up the tree: an opaque label in a group of 0.2 inside one of 0.2 comes to
// 0.04, and is left out as too faint. A label that a mask cuts partly still shows.
bool Shows(const Text& label, const Rect& ink) {
    float alpha = label.alpha();
    for (SceneObject* object = &label.object(); object; object = object->parent()) {
        const auto* const group = object->Get<CanvasGroup>();
        if (group && group->enabled()) alpha *= group->alpha;
        const auto* const mask = object->Get<Mask>();
        if (mask && mask->enabled() && !mask->rectTransform().worldRect().Overlaps(ink)) return false;
    }
    return alpha >= kFaintestLabel && ink.width() > 0 && ink.Overlaps(ScreenRect());
}

}  // namespace

std::vector<Button> Buttons() {
    std::vector<Button> buttons;
    if (!EventSystem::enabled()) return buttons;
    for (const DefaultButton* button : DefaultButton::activeButtons()) {
        if (button->isLocked()) continue;
        for (const Vec2 fraction : kTrialPoints) {
            // Rounded before the test, so that the whole pixel that is reported is the very one
            // that was tried.
            const Vec2 point = glm::round(button->rectTransform().worldRect().PointAt(fraction));
            if (!Reaches(point, *button)) continue;
            buttons.push_back({NameOf(*button), FlipY(point)});
            break;
        }
    }
    return buttons;
}

std::vector<Label> Labels() {
    std::vector<Label> labels;
    for (const SceneObject* root : Scene::roots()) {
        root->ForEachInTree<Text>([&](const Text& label) {
            if (!label.isRunning() || label.text().empty()) return;
            const Rect ink = label.rectTransform().ToWorld(label.inkRect());
            if (!Shows(label, ink)) return;
            // Turning over swaps top and bottom, so the corners are paired anew to keep min above
            // max. In a window 1472 high, ink from 100 to 140 above the bottom is 1332 to 1372
            // below the top.
            const Rect fromTop{FlipY({ink.min.x, ink.max.y}), FlipY({ink.max.x, ink.min.y})};
            labels.push_back({label.text(), fromTop, label.fits(), label.missingGlyphs()});
        });
    }
    return labels;
}

}  // namespace lumbrel::Probe
