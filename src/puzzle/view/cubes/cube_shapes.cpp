#include "puzzle/view/cubes/cube_shapes.h"

#include "puzzle/view/cubes/cube_faces.h"

namespace lumbrel {
namespace {

using MeshType = TowerColorsSO::MeshType;
using Vertex = CubeShapeBuilder::Vertex;
using Polygon = CubeShapeBuilder::Polygon;

// The radius of a softened edge.
constexpr float kEdge = 0.07f;
constexpr float kFlat = 0.5f - kEdge;

// A point of a line in a plane, with the way that is outside there.
struct Point {
    Vec2 at;
    Vec2 normal;
};
using Line = std::vector<Point>;

Vec2 Heading(float angle) {
    return {std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
}

// A negative radius makes a hollow.
Line Arc(Vec2 center, float radius, float fromAngle, float toAngle, int steps) {
    Line line;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Heading(Lerp(fromAngle, toAngle, static_cast<float>(i) / steps));
        line.push_back({center + normal * radius, normal});
    }
    return line;
}

Line Join(std::initializer_list<Line> parts) {
    Line line;
    for (const Line& part : parts) line.insert(line.end(), part.begin(), part.end());
    return line;
}

// Space as seen along one axis.
struct Frame {
    explicit Frame(Vec3 along) : axis(along), u(along.z, along.x, along.y), v(along.y, along.z, along.x) {}

    Vec3 At(Vec2 across, float along) const { return u * across.x + v * across.y + axis * along; }

    Vec3 axis, u, v;
};

// ---- Outlines: closed, convex, and touching the sides of the unit square

Line Circle(int steps) {
    Line line = Arc({0, 0}, 0.5f, 0, 360, steps);
    line.pop_back();
    return line;
}

Line RoundedSquare(float radius, int steps) {
    const float c = 0.5f - radius;
    return Join({Arc({c, c}, radius, 0, 90, steps), Arc({-c, c}, radius, 90, 180, steps),
                 Arc({-c, -c}, radius, 180, 270, steps), Arc({c, -c}, radius, 270, 360, steps)});
}

// Straight walls under a vault that starts to curve at `springAngle`: 0 makes a half circle.
Line Vault(float springAngle, float cornerRadius, int steps) {
    const float c = 0.5f - cornerRadius;
    const float radius = c / Heading(springAngle).x + cornerRadius;
    const Vec2 center{0, 0.5f - radius};
    const float shoulder = center.y + (radius - cornerRadius) * Heading(springAngle).y;
    return Join({Arc({c, shoulder}, cornerRadius, 0, 0, 1),
                 Arc(center, radius, springAngle, 180 - springAngle, steps),
                 Arc({-c, shoulder}, cornerRadius, 180, 180, 1), Arc({-c, -c}, cornerRadius, 180, 270, 2),
                 Arc({c, -c}, cornerRadius, 270, 360, 2)});
}

// ---- Profiles: x is the distance from the axis and y the place along it

Line Straight(float edgeRadius, int steps = 2) {
    const float c = 0.5f - edgeRadius;
    return Join({Arc({c, -c}, edgeRadius, -90, 0, steps), Arc({c, c}, edgeRadius, 0, 90, steps)});
}

Line Chamfered(float width) {
    const Vec2 sole{0.5f - kEdge / 2, -0.5f};
    const Vec2 slope = Heading(45);
    return {{sole, {0, -1}},
            {sole, Heading(-60)},
            {{0.5f, kEdge / 2 - 0.5f}, {1, 0}},
            {{0.5f, 0.5f - width}, {1, 0}},
            {{0.5f, 0.5f - width}, slope},
            {{0.5f - width, 0.5f}, slope},
            {{0.5f - width, 0.5f}, {0, 1}}};
}

Line Tapered() {
    constexpr float kSlope = 24, kTipRadius = 0.075f;
    return Join({Arc({kFlat, -kFlat}, kEdge, -90, kSlope, 2),
                 Arc({0, 0.5f - kTipRadius}, kTipRadius, kSlope, 90, 2)});
}

Line Waisted() {
    constexpr float kFlare = 38;  // degrees from upright where the waist meets the rims
    const float radius = kFlat / Heading(kFlare).y - kEdge;
    const Vec2 center{kFlat + (radius + kEdge) * Heading(kFlare).x, 0};
    return Join({Arc({kFlat, -kFlat}, kEdge, -90, kFlare, 2), Arc(center, -radius, kFlare, -kFlare, 4),
                 Arc({kFlat, kFlat}, kEdge, -kFlare, 90, 2)});
}

// ---- Surfaces

enum class Finish { Smooth, Faceted };

Polygon Ring(const Frame& frame, const Line& outline, const Point& level) {
    Polygon ring;
    for (const Point& point : outline) {
        ring.push_back({frame.At(point.at * level.at.x * 2.0f, level.at.y),
                        frame.At(point.normal * level.normal.x, level.normal.y)});
    }
    return ring;
}

Polygon Flattened(Polygon quad) {
    const Vec3 normal = glm::cross(quad[2].position - quad[0].position, quad[3].position - quad[1].position);
    for (Vertex& vertex : quad) vertex.normal = normal * Sign(glm::dot(normal, vertex.position));
    return quad;
}

// The outline, scaled to each point of the profile in turn.
void AddWall(CubeShapeBuilder& shape, const Frame& frame, const Line& outline, const Line& profile,
             Finish finish = Finish::Smooth) {
    for (std::size_t level = 1; level < profile.size(); ++level) {
        const Polygon below = Ring(frame, outline, profile[level - 1]);
        const Polygon above = Ring(frame, outline, profile[level]);
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const std::size_t next = (i + 1) % outline.size();
            const Polygon quad{below[i], below[next], above[next], above[i]};
            shape.Add(finish == Finish::Faceted ? Flattened(quad) : quad);
        }
    }
}

// A wall with both ends closed.
void AddSolid(CubeShapeBuilder& shape, Vec3 axis, const Line& outline, const Line& profile,
              Finish finish = Finish::Smooth) {
    const Frame frame(axis);
    AddWall(shape, frame, outline, profile, finish);
    shape.Add(Ring(frame, outline, profile.front()));
    shape.Add(Ring(frame, outline, profile.back()));
}

// One face's half of the softened edges round it.
void AddFaceRim(CubeShapeBuilder& shape, const Frame& frame) {
    const auto vertex = [&](int column, int row) {
        const Vec2 corner{column < 2 ? -1 : 1, row < 2 ? -1 : 1};
        const Vec2 isOuter{column % 3 == 0, row % 3 == 0};
        const Vec3 normal = Normalized(frame.At(corner * isOuter, 1));
        return Vertex{frame.At(corner, 1) * kFlat + normal * kEdge, normal};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            shape.Add({vertex(column, row), vertex(column + 1, row), vertex(column + 1, row + 1),
                       vertex(column, row + 1)});
        }
    }
}

// The flat of a face, with a round opening whose profile starts at its lip; none when that is empty.
void AddFace(CubeShapeBuilder& shape, const Frame& frame, const Line& opening) {
    Polygon corners;
    for (const Vec2 corner : {Vec2{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
        corners.push_back({frame.At(corner * kFlat, 0.5f), frame.axis});
    if (opening.empty()) return shape.Add(corners);

    constexpr int kQuarter = 4;
    const Line circle = Circle(4 * kQuarter);
    const Polygon lip = Ring(frame, circle, opening.front());
    for (int i = 0; i < 4 * kQuarter; ++i) {
        const int corner = i / kQuarter;
        shape.Add({corners[corner], lip[i], lip[(i + 1) % lip.size()]});
        if (i % kQuarter == 0) shape.Add({corners[corner], lip[i], corners[(corner + 3) % 4]});
    }
    AddWall(shape, frame, circle, opening);
}

// A soft-edged cube, with the opening in its two faces along z and `otherOpening` in the other four.
void AddCube(CubeShapeBuilder& shape, const Line& opening = {}, const Line& otherOpening = {}) {
    for (const Vec3 axis : CubeFaces::CubeNormals) {
        AddFaceRim(shape, Frame(axis));
        AddFace(shape, Frame(axis), axis.z != 0 ? opening : otherOpening);
    }
}

// Half-way through the cube, where it meets the one from the far side.
Line Bore() {
    // At this radius the wall leans only along the bore, so each half takes the face at its own end.
    constexpr float kRadius = 0.25f, kLip = 0.04f;
    return Join({Arc({kRadius + kLip, 0.5f - kLip}, kLip, 90, 180, 1), {{{kRadius, 0}, {-1, 0}}}});
}

Line Scoop() {
    constexpr float kRadius = 0.3f;
    return Join({{{{kRadius + 0.02f, 0.5f}, {0, 1}}}, Arc({0, 0.53f}, -kRadius, 168, 90, 3)});
}

}  // namespace

CubeShapeBuilder ModelCubeShape(MeshType type) {
    CubeShapeBuilder shape(type);
    const auto addTopBevel = [&](float width) {
        AddSolid(shape, kUp, RoundedSquare(kEdge / 2, 1), Chamfered(width));
    };
    // clang-format off
    switch (type) {
    case MeshType::Undefined:
    case MeshType::Default:        AddCube(shape); break;
    case MeshType::ArcRounded:     AddSolid(shape, kForward, Vault(0, 0.12f, 12), Straight(0.13f)); break;
    case MeshType::Arc:            AddSolid(shape, kForward, Vault(42, kEdge, 8), Straight(kEdge)); break;
    case MeshType::TopBevelSmall:  addTopBevel(0.1f); break;
    case MeshType::TopBevelMedium: addTopBevel(0.2f); break;
    case MeshType::TopBevelBig:    addTopBevel(0.34f); break;
    case MeshType::CubeHole:       AddCube(shape, Bore()); break;
    case MeshType::SemisphereCuts: AddCube(shape, Scoop(), Scoop()); break;
    case MeshType::Cone:           AddSolid(shape, kUp, Circle(24), Tapered()); break;
    case MeshType::Cylinder:       AddSolid(shape, kUp, Circle(24), Straight(kEdge)); break;
    case MeshType::BevelA:         AddSolid(shape, kUp, RoundedSquare(0.2f, 1), Straight(0.17f, 1), Finish::Faceted); break;
    case MeshType::Talia:          AddSolid(shape, kUp, RoundedSquare(0.1f, 2), Waisted()); break;
    }
    // clang-format on
    return shape;
}

}  // namespace lumbrel
