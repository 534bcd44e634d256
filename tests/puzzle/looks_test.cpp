// Loading looks, skins and visual sets; the choice among them; and the rules that the shipped ones keep.

#include <gmock/gmock.h>

#include <set>

#include "core/global_config.h"
#include "core/local_save.h"
#include "core/shared_data.h"
#include "engine/os/screen.h"
#include "engine/os/storage/json.h"
#include "engine/scene/scene.h"
#include "puzzle/visuals/background/gradient_texture_generator.h"
#include "puzzle/visuals/looks_reader.h"
#include "puzzle/visuals/skin_controller.h"
#include "puzzle/visuals/visual_assets.h"
#include "puzzle/visuals/visual_set_reader.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lumbrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Members are built in the order they are declared, and that order matters: the log listens before
// the assets load, and the controller needs the visual sets of the assets. Assets and controller
// belong to the scene; the fixture just refers to them.
class LooksTest : public testing::Test {
protected:
    // Removes the root and its components, so the next test does not find them in the scene.
    ~LooksTest() override { Scene::Clear(); }

    // What `read` says of a shipped file after one member has been replaced.
    std::string Complaint(std::string_view asset, std::string_view member, std::string_view value,
                          const std::function<void(const Json&)>& read) {
        Json json = Json::Load(Files::Asset(asset));
        json.Set(member, Json::Parse(value));
        // The edited copy goes through a real file because the complaint has to name the file it
        // came from.
        Files::Write(folder.path() / "edited.json", json.ToString());
        try {
            read(Json::Load(folder.path() / "edited.json"));
        } catch (const FileError& failure) {
            return failure.what();
        }
        // Returned as text so that a reader that accepts the bad value fails the caller's match
        // with a clear message.
        return "no complaint";
    }

    VisualSetId SetAt(ModeProgress level, VisualSetId boardSet) {
        // The level is shared state that the controller reads, so it must be set before the
        // choice. The parameter boardSet is the set that the board itself asks for.
        SharedData::currentLevel = level;
        return controller.GetVisualSetForLevel(boardSet).data.id;
    }

    TempFolder folder;
    LogCapture log;
    SceneObject& root = Scene::AddRoot("Looks");
    VisualAssets& assets = root.Add<VisualAssets>();
    SkinController& controller = root.Add<SkinController>(assets.visualSets);
};

TEST_F(LooksTest, BadLooksAndSkinsNameTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"visualSets": ["A0"]})", "towers"},
        {R"({"towers": [], "visualSets": ["A0"]})", "Wood.towers"},
        {R"({"towers": ["#112233"], "visualSets": []})", "Wood.visualSets"},
        {R"({"towers": ["#112233"], "visualSets": ["A0", "Z9"]})", "Wood.visualSets[1]: unknown name"},
        {R"({"towers": ["#112233"], "visualSets": ["Undefined"]})", "Wood.visualSets[0]: unknown name"},
        {R"({"towers": [{"tip": "#112233"}]})", "color"},
        {R"({"towers": [{"color": "#112233", "tpi": "#112233"}]})", "Wood.towers[0].tpi: unknown field"},
        {R"({"common": {"shape": "Ball"}})", "Wood.common.shape: unknown name"},
        {R"({"common": {"strip": "absent"}})", "Wood.common.strip"},
        {R"({"common": {"strip": "../../drawable/ic_notification"}})", "Wood.common.strip: a strip has"},
    };
    const auto readSkins = [&](const Json& json) { ReadSkins(json, assets.visualSets); };
    for (const auto& [skin, field] : cases) {
        EXPECT_THAT(Complaint("visuals/skins.json", "Wood", skin, readSkins),
                    testing::AllOf(HasSubstr("edited.json"), HasSubstr(field)));
    }
    EXPECT_THAT(Complaint("visuals/tower_colors.json", "Red10", R"("#112233")", ReadTowerColors),
                HasSubstr("Red10: unknown name"));
    // The file must be complete as well: with Red0 alone, the reader names a missing colour.
    EXPECT_THAT([] { ReadTowerColors(Json::Parse(R"({"Red0": "#112233"})")); },
                testing::ThrowsMessage<JsonError>(HasSubstr("Blue0")));
}

TEST_F(LooksTest, BadVisualSetsNameTheField) {
    // Each row holds the member to replace or add, its new value and the text expected in the
    // complaint. The particle gradient fails at its second key because 0.2 comes after 0.5.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"normalTileColor", "3", "normalTileColor"},
        {"fogStrat", "-3", "fogStrat: unknown field"},
        {"fogEnd", "50", "fogStart must lie above fogEnd"},
        {"mainBackgroundGradient", "[]", "mainBackgroundGradient"},
        {"particlesGradient", R"([[0.5, "#112233"], [0.2, "#112233"]])", "particlesGradient[1]"},
        {"towerWrappers", R"(["Red0", "Mauve"])", "towerWrappers[1]: unknown name"},
        {"radialGradientStatic", "{}", "color"},
        {"particles", R"({"numParticles": 3, "sprites": ["Absent"]})", "particles.sprites[0]: unknown name"},
    };
    const auto read = [](const Json& json) { ReadVisualSet(json, VisualSetId::A0); };
    for (const auto& [member, value, field] : cases)
        EXPECT_THAT(Complaint("visuals/sets/A0.json", member, value, read), HasSubstr(field));
}

TEST_F(LooksTest, LookupsReportWhatIsMissing) {
    EXPECT_EQ(assets.towerColors.Get(TowerColorId::Undefined), nullptr);
    EXPECT_EQ(assets.skins.Get(SkinId::Undefined), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("Can't find tower color: Undefined", "Skin not found: Undefined"));
    // Visual sets are handed out by reference, so a missing one throws, where the lookups above
    // log and return null.
    EXPECT_THROW(assets.visualSets.Get(VisualSetId::Undefined), std::out_of_range);
}

TEST_F(LooksTest, TheSavedSkinIsRestoredOnlyIfItIsOfferedAndLoaded) {
    SkinsCollectionSO skins = assets.skins;
    std::erase_if(skins.skins, [](const SkinSO& skin) { return skin.id == SkinId::Plaid; });
    std::erase(GlobalConfig::AllSkins, SkinId::Cards);
    skins.Init();
    // Wood is both offered and loaded, Plaid is no longer loaded, and Cards is no longer offered.
    // The last two fall back to Default, but the saved choice is kept and not overwritten.
    for (const SkinId saved : {SkinId::Wood, SkinId::Plaid, SkinId::Cards}) {
        LocalSave::setCurrentSkin(saved);
        controller.Init();
        EXPECT_EQ(controller.currentSkin().id, saved == SkinId::Wood ? saved : SkinId::Default);
        EXPECT_EQ(LocalSave::currentSkin(), saved);
    }
    EXPECT_THAT(log.errors, ElementsAre());

    SkinId applied = SkinId::Undefined;
    // The callback runs within SetSkin, when the new skin is already the current one.
    controller.applySkin = [&] { applied = controller.currentSkin().id; };
    controller.SetSkin(*skins.Get(SkinId::Ropes));
    EXPECT_EQ(applied, SkinId::Ropes);
    EXPECT_EQ(LocalSave::currentSkin(), SkinId::Ropes);
}

TEST_F(LooksTest, TheSkinDecidesTheLookExceptInTutorialsAndOnBonusLevels) {
    using enum VisualSetId;
    const auto set = [&](VisualSetId id) { return &assets.visualSets.Get(id); };
    SkinSO skin{.id = SkinId::Wood, .towers = std::vector<TowerColorsSO>(4)};
    skin.visualSets = {{set(C0), true, {}},
                       {set(C1), true, std::vector<TowerColorsSO>(2)},
                       {set(C2), false, std::vector<TowerColorsSO>(2)}};
    controller.SetSkin(skin);

    SharedData::nextBonusLevel = ModeProgress{GameMode::Normal, 5, 0};
    // Ordinary levels take a set of the skin and ignore the board's B2. On these two levels the
    // choice falls on C1 and C0, the entries whose flag is true.
    EXPECT_EQ(SetAt({GameMode::Normal, 1, 0}, B2), C1);
    EXPECT_EQ(SetAt({GameMode::Normal, 3, 1}, B2), C0);
    // The bonus level and the tutorial keep the board's own set. If a bonus board names none, the
    // skin supplies one, and here that is C2, although its flag is false.
    EXPECT_EQ(SetAt({GameMode::Normal, 5, 0}, B2), B2);
    EXPECT_EQ(SetAt({GameMode::Normal, 5, 0}, Undefined), C2);
    EXPECT_EQ(SetAt({GameMode::TutorialRaise, 1, 0}, B2), B2);
    // From here on the debug index picks the skin's set directly, and 0 is C0.
    controller.debugTestVisualSetIndex = 0;
    EXPECT_EQ(SetAt({GameMode::Hard, 1, 0}, B2), C0);

    // Only C1 brings its own two looks. C0 has an empty list, C2 has two but its flag is false,
    // and A0 is not in the skin, so these use the skin's four.
    for (const VisualSetId id : {C0, C1, C2, A0})
        EXPECT_EQ(controller.GetTowersForVisualSet(*set(id)).size(), id == C1 ? 2u : 4u) << Name(id);

    // Clearing the list without a new SetSkin still takes effect, so the controller refers to this
    // very object and the skin must outlive its use. With no sets left it logs an error and falls
    // back to A0.
    skin.visualSets.clear();
    EXPECT_EQ(SetAt({GameMode::Hard, 1, 0}, B2), A0);
    EXPECT_THAT(log.errors, ElementsAre("No visual sets for skin: Wood"));
}

TEST_F(LooksTest, GradientTexturesSpanTheScreenAndAreMadeOnce) {
    Screen::setSize({4, 2});
    const Bitmap& rows = GradientTextureGenerator::Rows({{{0, kBlack}, {1, kWhite}}});
    EXPECT_EQ(rows.size(), Vec2i(1, 4));
    EXPECT_EQ(rows.at(0, 0).r, 0);
    // Row 3 of 4 samples the gradient at 3/4, and 0.75 * 255 = 191.25 is cut to 191. The last row
    // therefore stays short of full white.
    EXPECT_EQ(rows.at(0, 3).r, 191);

    const auto texture = assets.visualSets.GetBackgroundSprite(assets.mainMenuVisualSet).texture;
    EXPECT_EQ(assets.visualSets.GetBackgroundSprite(assets.mainMenuVisualSet).texture, texture);
}

// ---- The shipped data

// Lightness, and the two axes of hue, each roughly in 0..1.
Vec3 Perceived(Color c) {
    // The weights add up to 1, so any grey has 0 on both hue axes. Pure red gives about (0.3,
    // 0.49, -0.17).
    const float lightness = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {lightness, 0.7f * (c.r - lightness), 0.56f * (c.b - lightness)};
}

Vec3 Perceived(const TowerColorsSO& look) {
    // One sample, a quarter of the way along the front right gradient, stands for the whole tower.
    return Perceived(look.frontRightGradient.Evaluate(0.25f));
}

TEST_F(LooksTest, EverySkinHasAnIconItsOwnPatternAndEnoughSets) {
    std::set<const Texture*> strips;
    for (const SkinId id : GlobalConfig::AllSkins) {
        SCOPED_TRACE(Name(id));
        const SkinSO& skin = *assets.skins.Get(id);
        for (const char* atlas : {"sprites/1x/skins", "sprites/2x/skins"})
            EXPECT_NE(SpriteAtlas::Load(atlas).Find(skin.icon), nullptr) << atlas;
        EXPECT_GE(skin.visualSets.size(), 3u);
        // The insertion fails if an earlier skin uses the same strip. Default has none and enters
        // as null, so no second skin may go without.
        EXPECT_TRUE(strips.insert(skin.towers[0].skinTexture.get()).second);
        for (const TowerColorsSO& look : skin.towers) EXPECT_EQ(!look.skinTexture, id == SkinId::Default);
    }
}

TEST_F(LooksTest, TheTowersOfEverySkinDifferAndStandOutOnItsSets) {
    constexpr float kClearlyApart = 0.12f;
    for (const SkinSO& skin : assets.skins.skins) {
        // The looks for a set depend on the current skin, so it has to be applied before they are
        // asked for.
        controller.SetSkin(skin);
        for (const SkinSO::VisualSet& entry : skin.visualSets) {
            const VisualSetData& set = entry.visualSet->data;
            SCOPED_TRACE(fmt::format("{} on {}", Name(skin.id), Name(set.id)));
            const auto looks = controller.GetTowersForVisualSet(*entry.visualSet);
            // This must stop the test, because the lightness range below reads the first and last
            // element of the set.
            ASSERT_GE(looks.size(), 4u);
            std::set<float> lightness;
            for (std::size_t i = 0; i < looks.size(); ++i) {
                const Vec3 tower = Perceived(looks[i]);
                lightness.insert(tower.x);
                EXPECT_GT(glm::distance(tower, Perceived(set.normalTileColor)), kClearlyApart)
                    << "tiles, look " << i;
                EXPECT_GT(glm::distance(tower, Perceived(set.mainBackgroundGradient.Evaluate(0.5f))),
                          kClearlyApart)
                    << "background, look " << i;
            }
            // Compares the darkest look with the lightest, not each pair, and ignores hue: a range
            // from 0.30 to 0.40 would be too narrow.
            EXPECT_GT(*lightness.rbegin() - *lightness.begin(), kClearlyApart);
        }
    }
}

TEST_F(LooksTest, OnlyTheSetsOfPictureLevelsWrapTheirTowers) {
    for (const VisualSetSO& set : assets.visualSets.sets) {
        // Relies on the order of the enum: every set from D0 onwards must have wrappers, and every
        // set before it must have none.
        EXPECT_EQ(!set.data.towerWrappers.empty(), set.data.id >= VisualSetId::D0) << Name(set.data.id);
        for (const TowerColorId id : set.data.towerWrappers) EXPECT_NE(assets.towerColors.Get(id), nullptr);
    }
}

}  // namespace
}  // namespace lumbrel
