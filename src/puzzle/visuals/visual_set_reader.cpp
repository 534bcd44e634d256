/*
 * Turns the JSON record of a visual set into a VisualSetSO. ReadVisualSet walks the top level, and
 * the FromJson overloads fill the nested records for glows, particles and light. A field read with
 * Optional keeps the default from the struct when the file leaves it out. Each record ends with
 * RejectOthers, which has to follow the reads of all known fields, so a new field must be read
 * above that call.
 */
#include "puzzle/visuals/visual_set_reader.h"

#include "engine/render/sprite.h"
#include "puzzle/visuals/record_fields.h"

namespace lumbrel {
namespace {

constexpr std::string_view kParticlesAtlas = "visuals/particles";

// A list of colours, evenly spread, or of [time, colour] pairs.
Gradient ReadGradient(const Json& json) {
    const Json::Array& keys = json.items();
    if (keys.empty()) json.Fail("expected at least one colour");
    // Three colours give a step of 0.5 and the times 0, 0.5 and 1. The lower bound of 1 keeps a
    // single colour from dividing by zero and puts it at time 0.
    const float step = 1.0f / std::max<std::size_t>(keys.size() - 1, 1);

    Gradient gradient;
    for (const Json& key : keys) {
        // A plain colour takes its time from its place in the list, even when pairs stand beside
        // it: the second of three gets 0.5.
        const Gradient::Key next =
            key.isArray() ? Gradient::Key{key.items(2)[0].As<float>(), key.items(2)[1].As<Color>()}
                          : Gradient::Key{step * gradient.keys.size(), key.As<Color>()};
        // Equal times pass, but 0.5 after 0.7 fails. The check covers mixed lists too, where a
        // pair may overtake the even time of the plain colour after it.
        if (!gradient.keys.empty() && next.time < gradient.keys.back().time) key.Fail("times must rise");
        gradient.keys.push_back(next);
    }
    return gradient;
}

// Looks all the names up in one atlas, which is what keeps the sprites on one texture. The order
// of the list is kept, because it carries the meaning from sharp to blurred, and a name given
// twice appears twice.
std::vector<const Sprite*> ReadParticleSprites(const Json& json) {
    const SpriteAtlas& atlas = SpriteAtlas::Load(kParticlesAtlas, {.mipmaps = true});
    std::vector<const Sprite*> sprites;
    for (const Json& name : json.items()) {
        const Sprite* const sprite = atlas.Find(name.text());
        if (!sprite) name.Fail("unknown name \"" + name.text() + '"');
        sprites.push_back(sprite);
    }
    if (sprites.empty()) json.Fail("expected at least one sprite");
    return sprites;
}

}  // namespace

// A glow that is given must name its colour, while its place, size and angle may be left out.
static void FromJson(const Json& json, VisualSetData::RadialGradientData& glow) {
    RecordFields fields(json);
    fields.Required("color", glow.color);
    fields.Optional("position", glow.position);
    fields.Optional("size", glow.size);
    fields.Optional("angle", glow.angle);
    fields.RejectOthers();
}

static void FromJson(const Json& json, VisualSetData::ParticlesData& particles) {
    RecordFields fields(json);
    // Sprites and a count are demanded only once a particles record exists; a set without one
    // keeps a count of 0.
    particles.sprites = ReadParticleSprites(fields.Get("sprites"));
    fields.Required("numParticles", particles.numParticles);
    // Zero is accepted. The field is fetched again so that the error points at it and not at the
    // whole record.
    if (particles.numParticles < 0) json["numParticles"].Fail("must not be negative");
    fields.Optional("underRadialGradients", particles.underRadialGradients);
    if (const Json* const rect = fields.Find("initialRect")) {
        // The four numbers are two opposite corners, x and y of each in turn: [-1, -1, 1, 1] gives
        // the same rectangle as the default.
        const Vec4 corners = rect->As<Vec4>();
        particles.initialRect = {{corners.x, corners.y}, {corners.z, corners.w}};
    }
    fields.Optional("initialPosGravity", particles.initialPosGravity);
    fields.Optional("moveDirection", particles.moveDirection);
    fields.Optional("minMoveSpeed", particles.minMoveSpeed);
    fields.Optional("maxMoveSpeed", particles.maxMoveSpeed);
    fields.Optional("sizeMin", particles.sizeMin);
    fields.Optional("sizeMax", particles.sizeMax);
    fields.Optional("isParallax", particles.isParallax);
    fields.Optional("minRotationSpeed", particles.minRotationSpeed);
    fields.Optional("maxRotationSpeed", particles.maxRotationSpeed);
    fields.Optional("randomInitialRotation", particles.randomInitialRotation);
    fields.Optional("initialRotation", particles.initialRotation);
    fields.Optional("rotateOneDirection", particles.rotateOneDirection);
    fields.Optional("sinusAmplitude", particles.sinusAmplitude);
    fields.Optional("sinusFreq", particles.sinusFreq);
    fields.Optional("minAlpha", particles.minAlpha);
    fields.Optional("maxAlpha", particles.maxAlpha);
    fields.Optional("bindAlphaToSize", particles.bindAlphaToSize);
    fields.Optional("flickeringPeriod", particles.flickeringPeriod);
    fields.Optional("screenRotationSpeed", particles.screenRotationSpeed);
    fields.RejectOthers();
}

static void FromJson(const Json& json, LightSettings& light) {
    RecordFields fields(json);
    fields.Optional("rotateWithBoard", light.rotateWithBoard);
    fields.Optional("customRotation", light.customRotation);
    // The flag follows from the presence of the field, not its value, so a rotation of [0, 0, 0]
    // still counts as custom. It has no JSON field of its own.
    light.useCustomRotation = json.Find("customRotation") != nullptr;
    fields.RejectOthers();
}

VisualSetSO ReadVisualSet(const Json& json, VisualSetId id) {
    VisualSetSO set;
    VisualSetData& data = set.data;
    // The id comes from the caller, as the record itself holds none.
    data.id = id;

    RecordFields fields(json);
    fields.Required("uiMainColor", data.uiMainColor);
    fields.Required("uiModeButtonColor", data.uiModeButtonColor);
    fields.Required("uiBackgroundColor", data.uiBackgroundColor);
    fields.Required("uiBackgroundColorTop", data.uiBackgroundColorTop);
    fields.Required("uiBackgroundColorBottom", data.uiBackgroundColorBottom);
    fields.Required("towerNumberColor", data.towerNumberColor);
    fields.Required("towerNumberOutlineColor", data.towerNumberOutlineColor);
    fields.Required("normalTileColor", data.normalTileColor);
    fields.Required("tilesBorderColor", data.tilesBorderColor);
    data.mainBackgroundGradient = ReadGradient(fields.Get("mainBackgroundGradient"));
    data.particlesGradient = ReadGradient(fields.Get("particlesGradient"));
    fields.Required("finalFigureColor", data.finalFigureColor);
    fields.Required("crystalsColor", data.crystalsColor);
    fields.Required("crystalsGlowColor", data.crystalsGlowColor);
    fields.Optional("fogStart", data.fogStart);
    fields.Optional("fogEnd", data.fogEnd);
    // Checked after both reads, so a file that gives one height is measured against the default of
    // the other: a fogStart of -12 alone fails against the fogEnd of -10. Equal heights fail as
    // well, as they leave no span to fade over.
    if (data.fogStart <= data.fogEnd) json.Fail("fogStart must lie above fogEnd");
    fields.Optional("radialGradientStatic", data.radialGradientStatic);
    fields.Optional("radialGradientStaticB", data.radialGradientStaticB);
    fields.Optional("radialGradientAnimation", data.radialGradientAnimation);
    fields.Optional("radialGradientsAnimationTime", data.radialGradientsAnimationTime);
    fields.Optional("towerWrappers", data.towerWrappers);
    fields.Optional("towerEyeType", data.towerEyeType);
    fields.Optional("particles", data.particles);
    fields.Optional("lightSettings", data.lightSettings);
    fields.RejectOthers();
    return set;
}

}  // namespace lumbrel
