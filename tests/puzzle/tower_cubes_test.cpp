// Cube shapes, their vertex data, the tower's material and its colour tweens.

#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "puzzle/view/cubes/cube_faces.h"
#include "puzzle/view/towers/tower_view_color_tweens.h"
#include "puzzle/view/towers/tower_view_cubes.h"
#include "puzzle/visuals/shader_params.h"
#include "support/pixel_test.h"

namespace lumbrel {
namespace {

using MeshType = TowerColorsSO::MeshType;
using Face = CubeMesh::Plane;
using testing::FloatNear;

TEST(CubeFacesTest, CurvedVerticesJoinTheFaceThatTheyLeanTo) {
    const Vec3 slanted{0.707f, 0.707f, 0};
    EXPECT_EQ(CubeFaces::TextureNormal({0.5f, 0.3f, 0}, slanted, MeshType::Arc), kRight);
    EXPECT_EQ(CubeFaces::TextureNormal({0.5f, 0.3f, 0}, slanted, MeshType::TopBevelBig), kUp);
    EXPECT_EQ(CubeFaces::TextureNormal({0.4f, 0.4f, 0}, slanted, MeshType::Arc), kUp) << "a tie";
    EXPECT_EQ(CubeFaces::TextureNormal({0.5f, 0, 0}, kForward, MeshType::Arc), kForward);
    EXPECT_EQ(CubeFaces::PlaneOf({0.5f, 0.5f, 0}), Face::Undefined);
}

TEST(CubeFacesTest, TheStripRunsRoundTheCube) {
    const struct {
        Face face;
        Vec3 corner;
        Vec2 uv;
    } cases[] = {
        {Face::Back, {-1, -1, -1}, {0.01f, 0.01f}}, {Face::Back, {1, 1, -1}, {0.99f, 0.99f}},
        {Face::Right, {1, 1, -1}, {1.01f, 0.99f}},  {Face::Forward, {1, -1, 1}, {2.01f, 0.01f}},
        {Face::Left, {-1, -1, -1}, {3.99f, 0.01f}}, {Face::Up, {-1, 1, 1}, {0.01f, 0.99f}},
        {Face::Down, {-1, -1, 1}, {0.01f, 0.01f}},
    };
    for (const auto& [face, corner, uv] : cases)
        EXPECT_LT(glm::distance(CubeFaces::BaseUV(corner * 0.5f, face), uv), 1e-5f) << uv.x << ' ' << uv.y;
}

TEST(CubeShapesTest, EveryShapeIsClosedFillsItsCellAndKeepsEachTriangleOnOneFace) {
    CubesCollectionSO library;
    library.Init();
    for (const MeshType type : EnumHelper<MeshType>::Values()) {
        SCOPED_TRACE(Name(type));
        const CubeMesh& shape = CubesCollectionSO::Get(type);
        const auto indices = shape.mesh->indices();
        Vec3 reach{0}, openness{0};
        float volume = 0;
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
            ASSERT_NE(shape.planes[a], Face::Undefined);
            ASSERT_TRUE(shape.planes[a] == shape.planes[b] && shape.planes[a] == shape.planes[c]);
            const Vec3 corner = shape.positions[a];
            const Vec3 area = glm::cross(shape.positions[b] - corner, shape.positions[c] - corner) / 2.0f;
            openness += area;
            volume += glm::dot(corner, area) / 3;
            reach = glm::max(reach, glm::abs(corner));
        }
        EXPECT_LT(glm::length(openness), 1e-3f);
        EXPECT_GT(volume, 0.25f) << "wound inside out";
        for (const float extent : {reach.x, reach.y, reach.z}) EXPECT_THAT(extent, FloatNear(0.49f, 0.0101f));
    }
    EXPECT_EQ(&CubesCollectionSO::Get(MeshType::Undefined), &CubesCollectionSO::Get(MeshType::Default));
    EXPECT_EQ(&CubesCollectionSO::Get(static_cast<MeshType>(12)), &CubesCollectionSO::Get(MeshType::Default));
}

// Unshaded, so that pixels show the colours as given.
TowerColorsSO Plain(Color color) {
    TowerColorsSO look;
    look.emission = look.skinEmission = look.skinColor = kWhite;
    look.frontLeftGradient = look.frontRightGradient = look.backLeftGradient =
        look.backRightGradient = {{{0, color}}};
    look.upperTopFace = look.middleTopFace = look.lowerBottomFace =
        look.middleBottomFace = {color, color, color, color};
    return look;
}

std::shared_ptr<const Texture> Strip(int rows, Color fill = kClear, PixelFormat format = PixelFormat::Rgba8) {
    return std::make_shared<Texture>(Bitmap({512, 128 * (rows + 1)}, ToBytes(fill)), format);
}

class TowerCubesTest : public PixelTest {
protected:
    TowerCubesTest() {
        library.Init();
        AddCamera();
        Scene::AddRoot("Light").Add<DirectionalLight>();
        cubes.Init();
        cubes.towerColors = &look;
    }

    void Build(int floors) {
        cubes.SetTotalCubes(floors);
        cubes.ApplyColors();
    }

    // The vertex of a face's flat part that is nearest to a corner.
    CubeView::VertexData VertexAt(int floor, Vec3 normal, Vec3 corner) const {
        return std::ranges::min(cubes.cube(floor).meshData().vertices, {},
                                [&](const CubeView::VertexData& v) {
                                    return v.normal == normal ? glm::distance(v.position, corner) : 100;
                                });
    }

    // The middle of the foot cube.
    Color32 Pixel() { return Capture().at(32, 36); }

    CubesCollectionSO library;
    TowerColorsSO look = Plain(kRed);
    const TowerColorsSO ownLook = Plain(kGreen);
    TowerViewCubes& cubes = Scene::AddRoot("Tower").Add<TowerViewCubes>();
    TowerViewColorTweens& tweens =
        cubes.object().Add<TowerViewColorTweens>(cubes, [this]() -> const TowerColorsSO& { return ownLook; });
};

TEST_F(TowerCubesTest, CubesStandApartUnlessTheTowerIsSolid) {
    const struct {
        bool isSolid;
        std::vector<float> edges;
    } cases[] = {{false, {0, 0.9f, 1, 1.9f, 2, 2.9f}},
                 {true, {0, 0.95f, 0.95f, 1.95f, 1.95f, 2.9f}},
                 {true, {0, 0.9f}}};
    for (const auto& [isSolid, expected] : cases) {
        look.solidMesh = isSolid;
        Build(static_cast<int>(expected.size() / 2));
        std::vector<float> edges;
        for (int floor = 0; floor < cubes.totalCubes(); ++floor) {
            for (const float y : {-0.5f, 0.5f})
                edges.push_back(cubes.cube(floor).object().TransformPoint({0, y, 0}).y);
        }
        EXPECT_THAT(edges, testing::Pointwise(FloatNear(1e-5f), expected));
    }
}

TEST_F(TowerCubesTest, ShapesGoByPlaceAndALoneCubeIsAFoot) {
    look.topCubeMesh = MeshType::Cone;
    look.middleCubeMesh = MeshType::SemisphereCuts;
    look.bottomCubeMesh = MeshType::Cylinder;
    for (const std::vector<MeshType>& stack :
         {std::vector{MeshType::Cylinder, MeshType::SemisphereCuts, MeshType::Cone},
          {MeshType::Cylinder, MeshType::Cone},
          {MeshType::Cylinder}}) {
        Build(static_cast<int>(stack.size()));
        for (int floor = 0; floor < cubes.totalCubes(); ++floor) {
            const CubeMesh& shape = CubesCollectionSO::Get(stack[floor]);
            EXPECT_EQ(cubes.cube(floor).meshPrototype(), &shape);
            EXPECT_EQ(cubes.cube(floor).meshData().verticesCount, std::ssize(shape.positions));
        }
    }
    Build(0);
    EXPECT_EQ(cubes.totalCubes(), 1);
}

TEST_F(TowerCubesTest, ATallTowerRunsBackAndForthThroughItsStrip) {
    look.skinTexture = Strip(3);
    Build(8);
    std::string rows;
    for (int floor = 7; floor >= 0; --floor) {
        const float bottom = VertexAt(floor, -kForward, -kUp).texcoord.y * 4;
        const float top = VertexAt(floor, -kForward, kUp).texcoord.y * 4;
        EXPECT_NEAR(std::abs(top - bottom), 0.84f * 0.9f, 1e-4f) << "the gaps take their share of a row";
        rows += fmt::format("{}{} ", static_cast<int>(top), top < bottom ? "m" : "");
    }
    EXPECT_EQ(rows, "2 1 0 0m 1m 2m 2 1 ");

    const auto capSquare = [&](int floor, Vec3 normal) {
        return Vec2i(VertexAt(floor, normal, normal).texcoord * 4.0f);
    };
    EXPECT_EQ(capSquare(7, kUp), Vec2i(0, 3));
    EXPECT_EQ(capSquare(0, kUp), Vec2i(1, 3));
    EXPECT_EQ(capSquare(0, -kUp), Vec2i(2, 3));
    EXPECT_EQ(capSquare(7, -kUp), Vec2i(3, 3));
}

TEST_F(TowerCubesTest, SidesReadTheirOwnGradientsByHeightAndCapsBlendTheirCorners) {
    look.frontRightGradient = {{{0, kBlack}, {1, kRed}}};
    look.backLeftGradient = {{{0, kGreen}}};
    look.frontLeftGradient = {{{0, kBlue}}};
    look.backRightGradient = {{{0, kWhite}}};
    look.upperTopFace = {.front = kRed, .back = kGreen, .left = kBlue, .right = kBlack};
    Build(2);
    const auto side = [&](int floor, Vec3 normal) { return VertexAt(floor, normal, normal).mainColor; };
    EXPECT_THAT(side(0, -kForward), IsColor({0.1125f, 0, 0, 1}));
    EXPECT_THAT(side(1, -kForward), IsColor({0.3625f, 0, 0, 1}));
    EXPECT_THAT(side(0, kForward), IsColor(kGreen));
    EXPECT_THAT(side(0, -kRight), IsColor(kBlue));
    EXPECT_THAT(side(0, kRight), IsColor(kWhite));
    EXPECT_THAT(side(0, kUp), IsColor(kRed));
    EXPECT_THAT(VertexAt(1, kUp, {-1, 1, 1}).mainColor, IsColor(kBlue, 40));
    EXPECT_THAT(VertexAt(1, kUp, {1, 1, 1}).mainColor, IsColor(kGreen, 40));

    Build(8);
    EXPECT_THAT(side(7, -kForward), IsColor({7.45f / 8, 0, 0, 1}));
}

TEST_F(TowerCubesTest, AStripIsAPictureOrAMaskByItsFormat) {
    look.skinTexture = Strip(1, kBlue.WithAlpha(0.5f));
    Build(1);
    EXPECT_THAT(cubes.cubesMaterial().keywords(), testing::ElementsAre("SKINNED"));
    EXPECT_THAT(Pixel(), IsColor({0.5f, 0, 0.5f, 1}));

    look.skinTexture = Strip(1, kWhite, PixelFormat::Alpha8);
    look.skinColor = kGreen;
    Build(1);
    EXPECT_THAT(cubes.cubesMaterial().keywords(), testing::ElementsAre("SKINNED_A8"));
    EXPECT_THAT(Pixel(), IsColor(kGreen));

    look.skinTexture = nullptr;
    Build(1);
    EXPECT_THAT(Pixel(), IsColor(kRed));
}

TEST_F(TowerCubesTest, TowersFadeIntoTheBackgroundAndOnlyTheFigureIntoTheFog) {
    Shader::globals().Set(ShaderParams::backgroundTexture, Strip(1, kBlue));
    Build(1);
    cubes.setPseudoOpacity(0.5f);
    EXPECT_THAT(Pixel(), IsColor({0.5f, 0, 0.5f, 1}));
    tweens.PlayHideTween();
    Step(13);
    EXPECT_THAT(Pixel(), IsColor(kBlack)) << "a tower that is gone covers nothing";

    cubes.setPseudoOpacity(1);
    Shader::globals().Set(ShaderParams::fogHeight, Vec4(0, 0.5f, 0, 0));
    EXPECT_THAT(Pixel(), IsColor(kRed));
    cubes.SetFinalFigureMaterial();
    EXPECT_THAT(Pixel(), IsColor({0.5f, 0, 0.5f, 1}));
    Shader::globals().Set(ShaderParams::fogHeight, Vec4(0, 1, 0, 0));
    EXPECT_THAT(Pixel(), IsColor(kBlack)) << "a cube that is lost in the fog is not drawn";
}

TEST_F(TowerCubesTest, AHitFlashesWhiteAndFadesEvenly) {
    Build(1);
    tweens.PlayOnCollideTween();
    Step();
    EXPECT_THAT(Pixel(), IsColor(kWhite, 10));
    Step(15);
    EXPECT_NEAR(cubes.blendFactor(), 0.5f, 0.02f);
    Step(16);
    EXPECT_THAT(Pixel(), IsColor(kRed));

    tweens.PlayFinalTween();
    Step();
    EXPECT_NEAR(cubes.blendFactor(), 0.5f, 0.02f);

    cubes.setBlendFactor(1.7f);
    EXPECT_EQ(cubes.cubesMaterial().GetFloat(ShaderParams::blendFactor), 1);
}

TEST_F(TowerCubesTest, UnwrappingOutlastsAFlashThatItInterrupts) {
    Build(1);
    for (const int framesOfFlash : {0, 10}) {
        tweens.PlayFinalTween();
        Step(framesOfFlash);
        tweens.PlayWrapperToMainColorsTween();
        Step(70);
        EXPECT_THAT(Pixel(), IsColor(kGreen));
        tweens.PlayNormalColorTween();
        Step(31);
        EXPECT_THAT(Pixel(), IsColor(kRed));
    }
}

}  // namespace
}  // namespace lumbrel
