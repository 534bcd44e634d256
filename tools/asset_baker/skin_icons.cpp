// The skins' shop icons, taken with the game's own renderer.

#include <fmt/core.h>

#include "asset_baker/atlas.h"
#include "asset_baker/steps.h"
#include "engine/os/desktop/window.h"
#include "engine/os/screen.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "puzzle/view/towers/tower_view_cubes.h"
#include "puzzle/view/towers/towers_light.h"
#include "puzzle/visuals/visual_assets.h"

namespace lumbrel::baker {
namespace {

constexpr int kIconUnits = 160;
// A shot is 640 pixels square. Both icon sides, 160 and 320, must divide it evenly, since Shrink
// averages whole blocks of 4 by 4 or 2 by 2.
constexpr int kShotPixels = 4 * kIconUnits;

// An icon shows the skin's first looks: a tower at the back, and a cube on either hand.
struct Stand {
    Vec3 position;
    int height;
};
constexpr Stand kStands[] = {{{0, 0, 0}, 2}, {{-1, 0, 0}, 1}, {{0, 0, -1}, 1}};

// Light and camera both hang from the view, so its turn of 45 degrees moves them together while
// the towers stay square to the axes.
Camera& BuildStudio(SceneObject& root) {
    SceneObject& view = root.AddChild("View");
    view.setLocalPosition({0, 0.69f, 0});
    view.setLocalRotation(Euler({0, 45, 0}));

    SceneObject& light = view.AddChild("Light");
    light.setLocalRotation(Euler(TowersLight::kUsualAngles));
    light.Add<DirectionalLight>();

    SceneObject& eye = view.AddChild("Camera");
    eye.setLocalRotation(Euler({30, 0, 0}));
    // Moves the eye ten units back along its own line of sight, so it looks straight at the view's
    // origin. The projection is orthographic, so the distance does not change the size of the
    // cubes.
    eye.setLocalPosition(eye.localRotation() * kForward * -10.0f);
    Camera& camera = eye.Add<Camera>();
    camera.orthographicSize = 1.38f;
    return camera;
}

// Cameras draw opaque pictures, so coverage is found from a shot on black and one on white. Premultiplied.
std::vector<Vec4> Shoot(SceneObject& root, Camera& camera, std::span<const TowerColorsSO> looks) {
    SceneObject& towers = root.AddChild("Towers");
    for (std::size_t i = 0; i < std::size(kStands); ++i) {
        SceneObject& tower = towers.AddChild("Tower");
        tower.setLocalPosition(kStands[i].position);
        TowerViewCubes& cubes = tower.Add<TowerViewCubes>();
        cubes.Init();
        cubes.SetTotalCubes(kStands[i].height);
        // Looks are dealt out in turn and start again when they run out: a single look dresses all
        // three stands, and two go 0, 1, 0.
        cubes.towerColors = &looks[i % looks.size()];
        cubes.ApplyColors();
    }
    camera.clearColor = kBlack;
    // Nothing but the clear colour may change between the two captures, because the coverage is
    // worked out from their difference.
    const Bitmap onBlack = Graphics::CaptureFrame();
    camera.clearColor = kWhite;
    const Bitmap onWhite = Graphics::CaptureFrame();
    // The studio is shared by all skins, so these towers must go before the next skin is shot.
    towers.Destroy();

    std::vector<Vec4> shot;
    // Rows are taken from the highest y down, because a Picture's rows run from the top.
    for (int y = kShotPixels - 1; y >= 0; --y) {
        for (int x = 0; x < kShotPixels; ++x) {
            const Color color = ToColor(onBlack.at(x, y));
            // Green alone gives the coverage. If it is 0.3 on black and 0.8 on white, alpha is 1 -
            // 0.8 + 0.3 = 0.5, and the straight green is 0.6.
            shot.emplace_back(color.r, color.g, color.b, 1 - ToColor(onWhite.at(x, y)).g + color.g);
        }
    }
    return shot;
}

// For the interface to tint: white all over, and more see-through where the shot is darker.
void MakeTintable(std::vector<Vec4>& shot) {
    constexpr float kDarkest = 0.72f, kLeastAlpha = 0.3f;
    for (Vec4& pixel : shot) {
        if (pixel.a > 0)
            pixel = Vec4(pixel.a * Lerp(kLeastAlpha, 1, InverseLerp(kDarkest, 1, pixel.g / pixel.a)));
    }
}

Picture Shrink(const std::vector<Vec4>& shot, int side) {
    const int factor = kShotPixels / side;
    Picture picture(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Vec4 sum{0};
            for (int i = 0; i < factor * factor; ++i)
                sum += shot[x * factor + i % factor + (y * factor + i / factor) * kShotPixels];
            // Colour is divided by the summed alpha, so empty pixels do not darken an edge. In a
            // block of four with two opaque pixels of green 0.6 and two empty, green stays 0.6 and
            // alpha becomes 2 / 4.
            if (sum.a > 0)
                picture.at(x, y) =
                    ToBytes({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (factor * factor)});
        }
    }
    return picture;
}

}  // namespace

void BakeSkinIcons(const Folders& folders) {
    const Window window(Window::Offscreen{});
    // Shoot reads a square of kShotPixels from each capture, so the screen must have that size
    // first.
    Screen::setSize(Vec2i(kShotPixels));
    SceneObject& root = Scene::AddRoot("Studio");
    VisualAssets& assets = root.Add<VisualAssets>();
    assets.cubes.Init();
    Camera& camera = BuildStudio(root);

    std::vector<AtlasEntry> atlases[2];
    for (const SkinSO& skin : assets.skins.skins) {
        // The default skin is shot in plain white and made tintable; the others keep the colours
        // of their own towers.
        const bool isTinted = skin.id == SkinId::Default;
        const std::span white(assets.towerColors.Get(TowerColorId::White0), 1);
        std::vector<Vec4> shot = Shoot(root, camera, isTinted ? white : std::span(skin.towers));
        if (isTinted) MakeTintable(shot);
        for (const int scale : {1, 2})
            atlases[scale - 1].push_back({skin.icon, Shrink(shot, kIconUnits * scale), {}});
    }
    for (const int scale : {1, 2})
        WriteAtlas(atlases[scale - 1], scale, folders.assets / fmt::format("sprites/{}x", scale), "skins");
    Scene::Clear();
}

}  // namespace lumbrel::baker
