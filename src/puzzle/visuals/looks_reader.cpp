/*
 * Builds tower looks and skins from JSON by filling a Recipe and then deriving the colours of all
 * faces from it. Amend overlays the fields that a record mentions, so a skin's common record can
 * be applied first and each look's own record over a copy of it. ReadLook turns the result into
 * gradients and end faces. The two public readers walk the named members, turn names into ids, and
 * finally check that no id was left out.
 */
#include "puzzle/visuals/looks_reader.h"

#include "engine/render/texture.h"
#include "puzzle/view/cubes/cube_view.h"
#include "puzzle/visuals/record_fields.h"
#include "puzzle/visuals/visual_sets_collection_so.h"

namespace lumbrel {
namespace {

// The shade leans to blue and the light to yellow, as they do out of doors.
constexpr Color kEmission{0.64f, 0.67f, 0.76f, 1};
constexpr Color kLight{0.16f, 0.13f, 0.04f, 1};
// A strip's marks keep more of their colour in the shade, so that they read on every face.
constexpr Color kSkinEmission{0.76f, 0.76f, 0.80f, 1};
constexpr Color kSkinLight{0.04f, 0.04f, 0, 1};

// How much paler than the sides an end face is: at its near corner, and at its far one.
constexpr float kNearSheen = 0.04f;
constexpr float kFarSheen = 0.16f;

// A look as it is written down: the few colours from which those of all faces follow, and the rest as is.
struct Recipe {
    // Empty means not given, which ReadLook needs to know: a missing tip follows the foot, and
    // missing ends follow the middle.
    std::optional<Color> color, tip, ends, across;
    TowerColorsSO look{.emission = kEmission,
                       .light = kLight,
                       .skinColor = kWhite,
                       .skinEmission = kSkinEmission,
                       .skinLight = kSkinLight};
};

template <NamedEnum Id>
Id ToId(std::string_view name, const Json& place) {
    // Undefined parses as a name but stands for no entry, so it is refused like an unknown one.
    const std::optional<Id> id = EnumHelper<Id>::Parse(name);
    if (!id || id == Id::Undefined) place.Fail("unknown name \"" + std::string(name) + '"');
    return *id;
}

std::shared_ptr<const Texture> ReadStrip(const Json& name) {
    std::shared_ptr<const Texture> strip;
    try {
        strip = Texture::Load("visuals/strips/" + name.text() + ".png", {.mipmaps = true});
    } catch (const FileError& failure) {
        // Reported through the JSON value, so that the message points at the field that names the
        // strip and not just at the image.
        name.Fail(failure.what());
    }
    constexpr int kSquare = CubeView::SkinCubeSize;
    // With squares of 128 pixels, 512 by 256 and 512 by 384 pass, while 512 by 128 and 512 by 300
    // fail.
    if (strip->width() != 4 * kSquare || strip->height() < 2 * kSquare || strip->height() % kSquare != 0)
        name.Fail("a strip has 4 columns and at least 2 rows of 128-pixel squares");
    return strip;
}

// Changes what the JSON mentions. A bare colour is short for {"color": ...}.
void Amend(Recipe& recipe, const Json& json) {
    // Only the colour changes; whatever the common record has set stays in the recipe.
    if (json.isString()) {
        recipe.color = json.As<Color>();
        return;
    }
    TowerColorsSO& look = recipe.look;
    RecordFields fields(json);
    fields.Optional("color", recipe.color);
    fields.Optional("tip", recipe.tip);
    fields.Optional("ends", recipe.ends);
    fields.Optional("across", recipe.across);
    if (const Json* const shape = fields.Find("shape"))
        look.topCubeMesh = look.middleCubeMesh = look.bottomCubeMesh = shape->As<TowerColorsSO::MeshType>();
    // Read after the shape that covers all three cubes, so that a single cube can differ from it.
    // The rotations below follow the same order.
    fields.Optional("topCubeMesh", look.topCubeMesh);
    fields.Optional("middleCubeMesh", look.middleCubeMesh);
    fields.Optional("bottomCubeMesh", look.bottomCubeMesh);
    if (const Json* const rotation = fields.Find("rotation"))
        look.topCubeRotation = look.middleCubeRotation = look.bottomCubeRotation = rotation->As<Vec3>();
    fields.Optional("topCubeRotation", look.topCubeRotation);
    fields.Optional("middleCubeRotation", look.middleCubeRotation);
    fields.Optional("bottomCubeRotation", look.bottomCubeRotation);
    fields.Optional("solidMesh", look.solidMesh);
    fields.Optional("emission", look.emission);
    fields.Optional("light", look.light);
    if (const Json* const strip = fields.Find("strip")) look.skinTexture = ReadStrip(*strip);
    fields.Optional("skinColor", look.skinColor);
    fields.Optional("skinEmission", look.skinEmission);
    fields.Optional("skinLight", look.skinLight);
    // Must come last, since a field counts as known only once it has been asked for.
    fields.RejectOthers();
}

// Mixes in white: 4% at the near corner, 16% at the far one, and their mean, 10%, at the other
// two. Black thus runs from 0.04 to 0.16.
FaceColors EndFace(Color color) {
    const Color between = Lerp(color, kWhite, (kNearSheen + kFarSheen) / 2);
    return {Lerp(color, kWhite, kNearSheen), Lerp(color, kWhite, kFarSheen), between, between};
}

// Takes the recipe by value, so that what one look changes does not leak into the next.
TowerColorsSO ReadLook(const Json& json, Recipe recipe) {
    Amend(recipe, json);
    // The colour may come from the look or from the common record. With neither, the lookup fails
    // and names the missing field.
    const Color foot = recipe.color ? *recipe.color : json["color"].As<Color>();
    const Color tip = recipe.tip.value_or(foot);
    // Halfway up the tower, where its middle end faces lie: a foot of 0.2 and a tip of 0.6 give
    // 0.4.
    const Color middle = Lerp(foot, tip, 0.5f);

    TowerColorsSO& look = recipe.look;
    look.frontRightGradient = look.backLeftGradient = {{{0, foot}, {1, tip}}};
    // A gradient with a single key is one flat colour, so `across` does not shade from foot to
    // tip. Without it all four sides match.
    look.frontLeftGradient = look.backRightGradient =
        recipe.across ? Gradient{{{0, *recipe.across}}} : look.frontRightGradient;
    // `ends` reaches only the outermost two faces; the middle ones keep the colour of the sides
    // around them.
    look.upperTopFace = look.lowerBottomFace = EndFace(recipe.ends.value_or(middle));
    look.middleTopFace = look.middleBottomFace = EndFace(middle);
    return look;
}

std::vector<TowerColorsSO> ReadLooks(const Json& json, const Recipe& common) {
    std::vector<TowerColorsSO> looks;
    for (const Json& look : json.items()) looks.push_back(ReadLook(look, common));
    if (looks.empty()) json.Fail("expected at least one look");
    return looks;
}

// A bare name is short for {"set": ...}.
SkinSO::VisualSet ReadSkinSet(const Json& json, const Recipe& common,
                              const VisualSetsCollectionSO& visualSets) {
    const Json& name = json.isString() ? json : json["set"];
    SkinSO::VisualSet entry{.visualSet = &visualSets.Get(ToId<VisualSetId>(name.text(), name))};
    // A bare name brings no looks of its own, so the skin's towers are used with this set.
    if (json.isString()) return entry;

    RecordFields fields(json);
    // Already read above; asking again marks it as known, or RejectOthers would fail on it.
    fields.Get("set");
    entry.customTowersOrder = true;
    entry.towers = ReadLooks(fields.Get("towers"), common);
    fields.RejectOthers();
    return entry;
}

SkinSO ReadSkin(const Json& json, SkinId id, const VisualSetsCollectionSO& visualSets) {
    SkinSO skin{.id = id, .icon = "Skin" + std::string(Name(id))};
    RecordFields fields(json);
    Recipe common;
    // Read before any looks, wherever it stands in the JSON, because they all start from it. It
    // need not give a colour.
    if (const Json* const shared = fields.Find("common")) Amend(common, *shared);
    skin.towers = ReadLooks(fields.Get("towers"), common);
    const Json& sets = fields.Get("visualSets");
    for (const Json& set : sets.items()) skin.visualSets.push_back(ReadSkinSet(set, common, visualSets));
    // ReadLooks has already refused an empty list of towers, so only the visual sets can be
    // lacking here.
    if (!skin.isValid()) sets.Fail("expected at least one visual set");
    fields.RejectOthers();
    return skin;
}

// Fails unless the object has a member for every id.
template <NamedEnum Id>
void RequireAll(const Json& json) {
    for (const Id id : EnumHelper<Id>::Values()) {
        // The value is dropped: the lookup is made because it fails on a missing member.
        if (id != Id::Undefined) json[Name(id)];
    }
}

}  // namespace

TowerColorsCollectionSO ReadTowerColors(const Json& json) {
    TowerColorsCollectionSO catalogue;
    // Each look starts from an empty recipe, as the catalogue has no common record.
    for (const auto& [name, look] : json.members())
        catalogue.towerColors.emplace_back(ReadLook(look, {})).id = ToId<TowerColorId>(name, look);
    RequireAll<TowerColorId>(json);
    return catalogue;
}

SkinsCollectionSO ReadSkins(const Json& json, const VisualSetsCollectionSO& visualSets) {
    SkinsCollectionSO collection;
    for (const auto& [name, skin] : json.members())
        collection.skins.push_back(ReadSkin(skin, ToId<SkinId>(name, skin), visualSets));
    // Unknown names have failed in the loop; this catches skins that are absent.
    RequireAll<SkinId>(json);
    return collection;
}

}  // namespace lumbrel
