/*
 * Builds a canvas of high order with a splash picture and, over it, a progress bar, then adds the
 * AssetsLoader that works with them. The loader gets the bar, the canvas's group, the scene's root
 * and the function that builds the main scene.
 */
#include "app/scenes/loading_scene.h"

#include "app/scenes/scene_kit.h"
#include "core/text/label_components.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/startup/loading_screen.h"
#include "ui/layout/scalers.h"

namespace lumbrel {
namespace {

constexpr int kAboveEverything = 1000;

// As wide as the name on the splash picture, and as yellow as the cube in its emblem.
constexpr Vec2 kBarSize{420, 20};
constexpr Color kBarColor = Color::Hex(0xFFC83D);

// The interface's atlases are not loaded yet, so the bar is plain colour, and a mask rounds it.
LoaderProgressBar& AddProgressBar(RectTransform& canvas) {
    RectTransform& bar = canvas.AddRect("ProgressBar").Pin({0.5f, 0.18f}).Size(kBarSize.x, kBarSize.y);
    bar.Add<LandscapeScale>(Kit::kLandscapeScale);
    RectTransform& track = bar.AddRect("Track").Fill();
    // Half of the bar's height, 10 units, makes the ends full half circles.
    track.Add<Mask>(kBarSize.y / 2);
    track.AddRect("Empty").Fill().Add<Image>(nullptr, kWhite.WithAlpha(0.18f));
    // The two coloured halves meet in the middle, 210 units each, and lie over the faint empty
    // track.
    Image& left = track.AddRect("Left").Span(Anchor::BottomLeft, Anchor::Top).Add<Image>(nullptr, kBarColor);
    Image& right =
        track.AddRect("Right").Span(Anchor::Bottom, Anchor::TopRight).Add<Image>(nullptr, kBarColor);

    // A child of the bar and not of the track, whose mask would cut it off. Its top is 36 units
    // below the bar's top, which is 16 under the 20-high bar.
    RectTransform& label = bar.AddRect("Percents").Pin(Anchor::Top, {0, -kBarSize.y - 16}).Size(240, 56);
    Text& percents =
        label.Add<Text>("0%", TextStyle{.size = 36, .weight = FontWeight::Medium}, kWhite.WithAlpha(0.85f));
    label.Add<UITextHelper>(percents);
    return bar.Add<LoaderProgressBar>(percents, left, right);
}

}  // namespace

void BuildLoadingScene(SceneObject& root, std::function<void(SceneObject&)> buildMainScene) {
    RectTransform& canvas = Kit::AddCanvas(root, "LoadingCanvas", kAboveEverything);

    RectTransform& splash = canvas.AddRect("Splash");
    RawImage& picture = splash.Add<RawImage>();
    // The picture takes the presses, so nothing beneath it is hit during loading.
    picture.raycastTarget = true;
    splash.Add<LoaderMainImage>(picture);

    root.Add<AssetsLoader>(AssetsLoader::Parts{.progressBar = AddProgressBar(canvas),
                                               .loaderRoot = root,
                                               .canvasGroup = canvas.Add<CanvasGroup>(),
                                               .buildMainScene = std::move(buildMainScene)});
}

}  // namespace lumbrel
