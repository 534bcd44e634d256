// Indexed triangles in one interleaved vertex stream of the caller's own layout. Front faces wind clockwise.
// The data reach the graphics card when the mesh is next drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu_object.h"

namespace lumbrel {

// Shaders read these as inPosition, inNormal, inTangent, inColor and inTexCoord.
enum class Attribute { Position, Normal, Tangent, Color, TexCoord };

// Bytes4 is a Color32; shaders see 0..1.
enum class AttributeFormat { Float2, Float3, Bytes4 };

struct VertexAttribute {
    Attribute attribute;
    AttributeFormat format;
};

// The members of the vertex record, in order and without gaps.
using VertexLayout = std::vector<VertexAttribute>;

class Mesh {
public:
    explicit Mesh(VertexLayout layout);
    Mesh(const Mesh& other);

    // Takes a vector, array or span of vertex records.
    template <class Vertices>
    void SetVertices(const Vertices& vertices) {
        SetVertexBytes(std::as_bytes(std::span(vertices)), sizeof vertices[0]);
    }
    void SetIndices(std::span<const std::uint32_t> indices);
    std::span<const std::uint32_t> indices() const { return indices_; }

    // For the renderer: draws with the program in use.
    void Draw() const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes, std::size_t recordSize);
    void DescribeLayout() const;

    const VertexLayout layout_;
    std::size_t stride_ = 0;
    std::vector<std::byte> vertices_;
    std::vector<std::uint32_t> indices_;
    mutable bool areVerticesStale_ = true;
    mutable bool areIndicesStale_ = true;
    mutable GpuObject vertexArray_{GpuObject::Kind::VertexArray};
    mutable GpuObject vertexBuffer_{GpuObject::Kind::Buffer};
    mutable GpuObject indexBuffer_{GpuObject::Kind::Buffer};
};

}  // namespace lumbrel
