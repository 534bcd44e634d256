/*
 * Builds the single pieces of a board under whatever parent the caller gives. Some functions build
 * a piece at once; others return a builder that holds materials or a mesh made beforehand, so the
 * pieces from one builder share them. Crystals and particles should get the same CrystalMaterials,
 * so that they are coloured together.
 */
#include "app/scenes/board_templates.h"

#include <numeric>

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/ui/text.h"
#include "puzzle/view/board/board_tiles.h"
#include "puzzle/view/crystals/crystal_animation.h"
#include "puzzle/view/towers/tower_view.h"

namespace lumbrel::BoardTemplates {
namespace {

// What is see-through is drawn in this order, over the towers.
enum SortingOrder { kTiles, kOutline, kGlows, kCrystals, kBlinks, kParticles };

// Lengths are cells.
constexpr float kTowerWidth = 0.92f, kNearTowerWidth = 1.25f, kReachWidth = 1.6f;
constexpr float kBounceTime = 0.3f;  // seconds

constexpr float kTileSpriteSize = 1.25f;  // with its margin

constexpr float kCrystalHeight = 0.5f;  // of its middle
constexpr float kGemRadius = 0.2f, kGemHalfHeight = 0.31f;
constexpr int kGemSides = 6;
constexpr float kTouchSize = 0.3f;
constexpr float kGlowSize = 1.25f, kBlinkSize = 0.65f, kParticleSize = 1.25f;

const Sprite* BoardSprite(const std::string& name) {
    return &Sprite::Load("board/" + name + ".png", {.mipmaps = true});
}

SpriteRenderer& AddSprite(SceneObject& object, const std::string& name, float size, SortingOrder order) {
    auto& renderer = object.Add<SpriteRenderer>(BoardSprite(name));
    renderer.size = Vec2(size);
    renderer.sortingOrder = order;
    return renderer;
}

// The layer belongs to the object, so a box on another layer needs a child of its own. With towers
// one cell apart, the main box of 0.92 stays 0.04 inside its cell at each side, the near box of
// 1.25 reaches 0.125 into the neighbours and the reach box of 1.6 reaches 0.3.
BoxCollider& AddProxyBox(SceneObject& tower, std::string name, Layer layer, float width) {
    SceneObject& proxy = tower.AddChild(std::move(name));
    proxy.layer = layer;
    proxy.Add<ChildProxyCollider>();
    return proxy.Add<BoxCollider>(Vec3(width));
}

// Thrown back hard, slowing on the way up, and rocking once on its foot.
Curve BounceCurve() {
    return {{{0, 0, 2.6f}, {0.62f, 1, 0.7f}, {0.8f, 0.955f, 0}, {1, 1, 0.4f}}};
}

// Two pyramids base to base, with flat facets.
std::shared_ptr<const Mesh> GemMesh() {
    // The order and types of the fields must match the VertexLayout given to the mesh below:
    // three, three and two floats.
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 texcoord;  // x is 0 on the girdle and 1 at a tip
    };
    // Corners are 60 degrees apart. Corner 6 comes round to corner 0, so the loop below can ask
    // for side + 1 without wrapping it.
    const auto girdle = [](int corner) {
        return AngleAxis(360.0f * corner / kGemSides, kUp) * kForward * kGemRadius;
    };

    std::vector<Vertex> vertices;
    // The order of a and b decides which way the normal points. The lower pyramid swaps its
    // corners for that reason; without the swap its normals would point into the gem.
    const auto addFacet = [&vertices](Vec3 tip, Vec3 a, Vec3 b) {
        const Vec3 normal = Normalized(glm::cross(a - tip, b - tip));
        vertices.insert(vertices.end(), {{tip, normal, {1, 0}}, {a, normal, {0, 0}}, {b, normal, {0, 0}}});
    };
    for (int side = 0; side < kGemSides; ++side) {
        addFacet(kUp * kGemHalfHeight, girdle(side), girdle(side + 1));
        addFacet(-kUp * kGemHalfHeight, girdle(side + 1), girdle(side));
    }
    // Flat facets cannot share vertices, as each needs its own normal. Six sides make 12 facets
    // and 36 vertices, so the indices simply run from 0 to 35.
    std::vector<std::uint32_t> indices(vertices.size());
    std::iota(indices.begin(), indices.end(), 0);

    const auto mesh = std::make_shared<Mesh>(VertexLayout{{Attribute::Position, AttributeFormat::Float3},
                                                          {Attribute::Normal, AttributeFormat::Float3},
                                                          {Attribute::TexCoord, AttributeFormat::Float2}});
    mesh->SetVertices(vertices);
    mesh->SetIndices(indices);
    return mesh;
}

}  // namespace

TowerView& Tower(SceneObject& parent) {
    SceneObject& tower = parent.AddChild("Tower");
    tower.layer = kTowerLayer;
    return tower.Add<TowerView>(
        TowerViewInput::Colliders{.mainCollider = tower.Add<BoxCollider>(Vec3(kTowerWidth)),
                                  .bigCollider = AddProxyBox(tower, "Near", kNearTowerLayer, kNearTowerWidth),
                                  .reachCollider = AddProxyBox(tower, "Reach", kReachLayer, kReachWidth)},
        TowerViewAnimation::Bounce{BounceCurve(), kBounceTime});
}

// The material is made once per call of Tile, not per tile, so a change to it shows on every tile
// of that builder.
Template<BoardTile> Tile() {
    return [material = std::make_shared<Material>("tile")](SceneObject& parent) -> BoardTile& {
        SceneObject& tile = parent.AddChild("Tile");
        // A sprite stands upright in its own plane; the quarter turn lays it on the floor.
        tile.setLocalRotation(AngleAxis(90, kRight));
        SpriteRenderer& sprite = AddSprite(tile, "Tile", kTileSpriteSize, kTiles);
        sprite.material = material;
        return tile.Add<BoardTile>(sprite);
    };
}

// The line comes without points, which the caller has to set. It closes itself, so the first point
// need not be repeated at the end.
LineRenderer& OutlineLoop(SceneObject& parent) {
    auto& line = parent.AddChild("Loop").Add<LineRenderer>();
    line.loop = true;
    line.sortingOrder = kOutline;
    return line;
}

Text& HeightLabel(SceneObject& parent) {
    return parent.AddRect("Height").Size(96).Add<Text>(
        "", TextStyle{.size = 48, .weight = FontWeight::Bold, .outlineWidth = 3});
}

// The blink and the shard start from the same kind of material but get one each, so that they can
// be coloured apart.
CrystalMaterials MakeCrystalMaterials() {
    return {.crystal = std::make_shared<Material>("crystal"),
            .glow = std::make_shared<Material>("glow"),
            .blink = std::make_shared<Material>("sprite"),
            .shard = std::make_shared<Material>("sprite")};
}

// The gem's mesh is built once and shared. The camera is held by reference, so it must outlive the
// builder.
Template<CrystalView> Crystal(const CrystalMaterials& materials, const Camera& camera) {
    return [materials, &camera, gem = GemMesh()](SceneObject& parent) -> CrystalView& {
        SceneObject& crystal = parent.AddChild("Crystal");

        SceneObject& model = crystal.AddChild("Model");
        model.setLocalPosition(kUp * kCrystalHeight);
        model.Add<MeshRenderer>(gem, materials.crystal).sortingOrder = kCrystals;
        // Reacts to a tower's own box and not to the two wider ones, which reach past its cell.
        auto& trigger = model.Add<TriggerVolume>(Vec3(kTouchSize), 1u << kTowerLayer);

        // The glow and the blink hang from the crystal, not from the model, so moving or turning
        // the model leaves them in place.
        SpriteRenderer& glow = AddSprite(crystal.AddChild("Glow"), "Glow", kGlowSize, kGlows);
        glow.material = materials.glow;
        SpriteRenderer& blink = AddSprite(crystal.AddChild("Blink"), "Blink", kBlinkSize, kBlinks);
        blink.material = materials.blink;

        return crystal.Add<CrystalView>(CrystalView::Parts{model, glow, blink, trigger, camera.object()});
    };
}

// Either a chip of the crystal or a white spark.
Template<CrystalParticle> Particle(const CrystalMaterials& materials) {
    return [materials](SceneObject& parent) -> CrystalParticle& {
        SceneObject& particle = parent.AddChild("Particle");
        // Drawn when the object is built, so a particle that is used again keeps its look. A spark
        // keeps the renderer's own material and is not touched by the shards' colour.
        const bool isShard = Random::shared().Chance(0.5f);
        SpriteRenderer& sprite = AddSprite(particle, isShard ? "Shard" : "Spark", kParticleSize, kParticles);
        if (isShard) sprite.material = materials.shard;
        return particle.Add<CrystalParticle>();
    };
}

}  // namespace lumbrel::BoardTemplates
