// The loading scene's components: the loader itself, its progress bar and its splash picture.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lumbrel {

class CanvasGroup;
class Image;
class RawImage;
class Text;

// Eases after the progress it is told of, and creeps on by itself when there is no news.
class LoaderProgressBar final : public Component {
public:
    // The left bar fills over the first half of the way, and the right bar over the second.
    LoaderProgressBar(Text& percents, Image& leftBar, Image& rightBar)
        : percents_(percents), leftBar_(leftBar), rightBar_(rightBar) {}

    float progress() const { return progress_; }
    // It never goes back.
    void setProgress(float progress);

    // Runs the bar to its end at a steady pace at least, since easing alone would take seconds for the last
    // few percent.
    void Finish();
    // It shows 100%.
    bool isFull() const { return visualProgress_ >= 1; }

private:
    void Update() override;

    Text& percents_;
    Image& leftBar_;
    Image& rightBar_;
    float progress_ = 0;
    float visualProgress_ = 0;
    bool isFinishing_ = false;
};

// Shows the package's splash picture so that it covers the parent rectangle, cropped.
class LoaderMainImage final : public Component {
public:
    explicit LoaderMainImage(RawImage& image);

private:
    void LateUpdate() override;

    float imageAspect_ = 1;
};

// Loads the main scene, waits until the game has started in it and the bar is full, and then fades the
// loading scene away.
class AssetsLoader final : public Component {
public:
    // From its first frame until it has faded away.
    static bool isShown() { return isShown_; }

    struct Parts {
        LoaderProgressBar& progressBar;
        SceneObject& loaderRoot;
        CanvasGroup& canvasGroup;
        std::function<void(SceneObject& root)> buildMainScene;
    };

    explicit AssetsLoader(const Parts& parts) : parts_(parts) {}

private:
    void Awake() override;
    void Start() override { StartRoutine(Load()); }
    void Update() override;
    void OnDestroy() override { isShown_ = false; }
    Routine Load();

    static inline bool isShown_ = false;
    const Parts parts_;
};

}  // namespace lumbrel
