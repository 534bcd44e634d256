/*
 * Runs the loading scene from the first splash frame until it has faded out. The loader's routine
 * adds the main scene, then waits for the shared flag that says the game is loaded, and only then
 * tells the bar to finish and fades the screen. The bar keeps two numbers, the progress it was
 * told of and the progress it draws, and its own updates move the second after the first.
 */
#include "flow/startup/loading_screen.h"

#include <fmt/core.h>

#include "core/shared_data.h"
#include "core/text/system_font.h"
#include "engine/os/frame_clock.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/diagnostics/freeze_hunter.h"
#include "lib/android_native_resources.h"

namespace lumbrel {
namespace {

constexpr float kCreepPerSecond = 0.05f;
constexpr float kBarEaseRate = 1.5f;
constexpr float kFinishingPerSecond = 1;  // a whole bar
constexpr float kFadeRate = 5;
constexpr float kInvisibleAlpha = 0.01f;

}  // namespace

void LoaderProgressBar::setProgress(float progress) {
    progress_ = std::max(progress_, progress);
}

void LoaderProgressBar::Finish() {
    setProgress(1);
    isFinishing_ = true;
}

void LoaderProgressBar::Update() {
    const float dt = FrameClock::deltaTime();
    progress_ += dt * kCreepPerSecond;
    // At 60 frames a second the factor is 1.5 / 60 = 0.025, so each frame closes a fortieth of the
    // gap that is left.
    float eased = Lerp(visualProgress_, progress_, dt * kBarEaseRate);
    // The quicker of the two wins: easing while the gap is over two thirds of the bar, the steady
    // pace after that.
    if (isFinishing_) eased = std::max(eased, visualProgress_ + dt * kFinishingPerSecond);
    visualProgress_ = std::min(eased, 1.0f);
    // At 0.75 the left bar gets 1.5, cut to 1, and the right bar gets 0.5.
    leftBar_.fillAmount = Clamp01(2 * visualProgress_);
    rightBar_.fillAmount = Clamp01(2 * visualProgress_ - 1);
    percents_.setText(fmt::format("{}%", RoundToInt(100 * visualProgress_)));
}

LoaderMainImage::LoaderMainImage(RawImage& image) {
    image.texture = AndroidNativeResources::LoadTexture("drawable", "splash");
    // Without a picture the aspect stays 1, so LateUpdate can still divide by it.
    image.setEnabled(image.texture != nullptr);
    if (image.texture)
        imageAspect_ =
            static_cast<float>(image.texture->width()) / static_cast<float>(image.texture->height());
}

void LoaderMainImage::LateUpdate() {
    const Vec2 room = rectTransform().parentRect()->size();
    const float height = std::max(room.y, room.x / imageAspect_);
    rectTransform().setSize({height * imageAspect_, height});
}

void AssetsLoader::Awake() {
    isShown_ = true;
    FreezeHunter::Start();
    SystemFont::Load(SystemFont::FontType::Auto);
}

void AssetsLoader::Update() {
    FreezeHunter::PingFromMainThread();
}

Routine AssetsLoader::Load() {
    parts_.progressBar.setProgress(0);
    co_await NextFrame();  // so that the splash picture is up before the work begins
    Scene::LoadAdditive("MainScene", parts_.buildMainScene);
    parts_.progressBar.setProgress(1);

    while (!SharedData::isGameLoaded) co_await NextFrame();
    parts_.progressBar.Finish();
    while (!parts_.progressBar.isFull()) co_await NextFrame();

    CanvasGroup& screen = parts_.canvasGroup;
    screen.blocksRaycasts = false;
    // Easing towards 0 slows down as it nears it, so the loop ends at a threshold.
    while (screen.alpha > kInvisibleAlpha) {
        screen.alpha = Lerp(screen.alpha, 0, FrameClock::deltaTime() * kFadeRate);
        co_await NextFrame();
    }
    parts_.loaderRoot.Destroy();
}

}  // namespace lumbrel
