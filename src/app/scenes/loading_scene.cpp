#include "app/scenes/loading_scene.h"

#include "app/scenes/scene_kit.h"
#include "core/text/label_components.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/startup/loading_screen.h"

namespace lumbrel {
namespace {

constexpr int kAboveEverything = 1000;

// The interface's atlases are not loaded yet, so the bar is plain colour.
LoaderProgressBar& AddProgressBar(RectTransform& canvas) {
    RectTransform& bar = canvas.AddRect("ProgressBar").Pin({0.5f, 0.16f}).Size(420, 8);
    bar.Add<Image>(nullptr, kWhite.WithAlpha(0.2f));
    Image& left = bar.AddRect("Left").Span(Anchor::BottomLeft, Anchor::Top).Add<Image>();
    Image& right = bar.AddRect("Right").Span(Anchor::Bottom, Anchor::TopRight).Add<Image>();

    RectTransform& label = bar.AddRect("Percents").Pin(Anchor::Top, {0, -28}).Size(240, 56);
    Text& percents = label.Add<Text>("0%", TextStyle{.size = 36}, kWhite.WithAlpha(0.85f));
    label.Add<UITextHelper>(percents);
    return bar.Add<LoaderProgressBar>(percents, left, right);
}

}  // namespace

void BuildLoadingScene(SceneObject& root, std::function<void(SceneObject&)> buildMainScene) {
    RectTransform& canvas = Kit::AddCanvas(root, "LoadingCanvas", kAboveEverything);

    RectTransform& splash = canvas.AddRect("Splash");
    RawImage& picture = splash.Add<RawImage>();
    picture.raycastTarget = true;
    splash.Add<LoaderMainImage>(picture);

    root.Add<AssetsLoader>(AssetsLoader::Parts{.progressBar = AddProgressBar(canvas),
                                               .loaderRoot = root,
                                               .canvasGroup = canvas.Add<CanvasGroup>(),
                                               .buildMainScene = std::move(buildMainScene)});
}

}  // namespace lumbrel
