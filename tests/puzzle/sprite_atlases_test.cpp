#include "puzzle/visuals/sprites/sprite_atlases.h"

#include <gmock/gmock.h>

#include "engine/os/screen.h"
#include "engine/os/storage/files.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "puzzle/visuals/sprites/ui_atlas_image.h"
#include "puzzle/visuals/sprites/ui_quality_image.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lumbrel {
namespace {

void LoadAtlases(Vec2i screen, std::filesystem::path folder = {}) {
    Screen::setSize(screen);
    Scene::AddRoot("Atlases").Add<SpriteAtlases>(std::move(folder)).Init();
}

TEST(SpriteAtlases, TheShorterSideChoosesTheResolutionButNotTheSize) {
    const Sprite low, high;
    for (const auto& [screen, scale] :
         {std::pair(Vec2i(828, 1472), 1), {{829, 1472}, 2}, {{1472, 828}, 1}, {{1920, 1080}, 2}}) {
        LoadAtlases(screen);
        EXPECT_EQ(SpriteAtlases::textureScale(), scale);
        const Sprite& panel = *SpriteAtlases::GetSprite("Panel");
        EXPECT_EQ(panel.size(), Vec2(72));
        EXPECT_EQ(panel.border.left, 32 * scale);

        RectTransform& picture = Scene::AddRoot("Screen").AddRect("Picture");
        const Image& image = picture.Add<Image>();
        picture.Add<UIQualityImage>(low, high);
        EXPECT_EQ(image.sprite, scale == 1 ? &low : &high);
    }
}

TEST(SpriteAtlases, EveryDrawingIsBakedAtBothScales) {
    const auto drawings = canonical(Files::Asset("")).parent_path() / "content/sprites";
    for (const Vec2i screen : {Vec2i(450, 800), Vec2i(1080, 2340)}) {
        LoadAtlases(screen);
        for (const auto& file : std::filesystem::recursive_directory_iterator(drawings)) {
            if (file.path().extension() != ".svg") continue;
            EXPECT_NO_THROW(SpriteAtlases::GetSprite(file.path().stem().native())) << file;
        }
    }
}

TEST(SpriteAtlases, ALooseSpriteReplacesTheAtlasSpriteOfItsName) {
    const TempFolder folder;
    copy(Files::Asset("sprites/1x"), folder.path() / "1x");
    Files::Write(folder.path() / "1x/loose/Panel.png",
                 Files::ReadBytes(Files::Asset("drawable/ic_launcher.png")));
    LoadAtlases({828, 1472}, folder.path());
    EXPECT_EQ(SpriteAtlases::GetSprite("Panel")->size(), Vec2(256));
}

TEST(SpriteAtlases, MissingSpritesAreReported) {
    LoadAtlases({828, 1472});
    const LogCapture log;
    const Sprite stranger{.name = "Stranger"};
    EXPECT_EQ(SpriteAtlases::GetSprite(&stranger), &stranger);
    EXPECT_EQ(SpriteAtlases::GetSprite(static_cast<const Sprite*>(nullptr)), nullptr);
    EXPECT_THAT(log.errors, testing::ElementsAre("Sprite not found: Stranger", "Sprite is null"));
    EXPECT_THROW(SpriteAtlases::GetSprite("Stranger"), std::out_of_range);
    EXPECT_THROW(LoadAtlases({828, 1472}, TempFolder().path()), FileError);
}

TEST(UIAtlasImage, ResolvesOnWakingAndKeepsASpriteSetWhileAsleep) {
    SceneObject& root = Scene::AddRoot("Screen");
    root.setActive(false);
    const UIAtlasImage& untouched = root.AddRect("Untouched").Add<UIAtlasImage>("Circle");
    UIAtlasImage& changed = root.AddRect("Changed").Add<UIAtlasImage>("Circle");

    LoadAtlases({828, 1472});
    changed.SetSprite("Star");
    root.setActive(true);
    EXPECT_EQ(untouched.image().sprite, SpriteAtlases::GetSprite("Circle"));
    EXPECT_EQ(changed.image().sprite, SpriteAtlases::GetSprite("Star"));
}

}  // namespace
}  // namespace lumbrel
