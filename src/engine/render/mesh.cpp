/*
 * Keeps triangles in main memory and uploads them only when they are drawn. The setters copy into
 * vectors and raise a stale flag; Draw sends whichever half is stale and describes the layout
 * once, when the vertex array is new. The flags and GL objects are mutable so that Draw can be
 * const. A copied mesh takes over the data but starts stale with GL objects of its own.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace lumbrel {
namespace {

struct FormatInfo {
    int components;
    GLenum type;
    int bytes;
};

// The table is indexed by the enum's value, so its rows must keep the order of AttributeFormat.
const FormatInfo& InfoOf(AttributeFormat format) {
    static constexpr FormatInfo kFormats[] = {{2, GL_FLOAT, 8}, {3, GL_FLOAT, 12}, {4, GL_UNSIGNED_BYTE, 4}};
    return kFormats[static_cast<int>(format)];
}

}  // namespace

Mesh::Mesh(VertexLayout layout) : layout_(std::move(layout)) {
    for (const VertexAttribute& member : layout_) stride_ += InfoOf(member.format).bytes;
}

Mesh::Mesh(const Mesh& other)
    : layout_(other.layout_), stride_(other.stride_), vertices_(other.vertices_), indices_(other.indices_) {}

void Mesh::SetVertexBytes(std::span<const std::byte> bytes, std::size_t recordSize) {
    if (recordSize != stride_)
        throw std::invalid_argument("A vertex record does not match its mesh's layout");
    // Unlike assign, resize grows in steps, so a mesh that is refilled every frame soon stops allocating.
    vertices_.resize(bytes.size());
    std::ranges::copy(bytes, vertices_.begin());
    areVerticesStale_ = true;
}

void Mesh::SetIndices(std::span<const std::uint32_t> indices) {
    indices_.resize(indices.size());
    std::ranges::copy(indices, indices_.begin());
    areIndicesStale_ = true;
}

void Mesh::Draw() const {
    if (indices_.empty() || vertices_.empty()) return;

    // The first upload is marked static; a mesh that is filled again after it was drawn is taken
    // to change often.
    const bool isNew = !vertexArray_.exists();
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(vertexArray_.name());
    if (std::exchange(areVerticesStale_, false)) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
        glBufferData(GL_ARRAY_BUFFER, vertices_.size(), vertices_.data(), usage);
    }
    if (std::exchange(areIndicesStale_, false)) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices().size_bytes(), indices_.data(), usage);
    }
    // Attribute pointers capture the buffer bound to GL_ARRAY_BUFFER. On the first draw that is
    // vertexBuffer_, because vertices start out stale and were uploaded just above.
    if (isNew) DescribeLayout();
    // The range ends at the highest vertex index: 96 bytes at a stride of 24 make 4 vertices, so
    // it is 0 to 3.
    glDrawRangeElements(GL_TRIANGLES, 0, vertices_.size() / stride_ - 1, indices_.size(), GL_UNSIGNED_INT,
                        nullptr);
}

void Mesh::DescribeLayout() const {
    std::uintptr_t offset = 0;
    for (const VertexAttribute& member : layout_) {
        const FormatInfo& format = InfoOf(member.format);
        const auto location = static_cast<GLuint>(member.attribute);
        glEnableVertexAttribArray(location);
        // GL_TRUE matters only to the byte format, whose 0..255 it maps to 0..1; floats pass
        // unchanged.
        glVertexAttribPointer(location, format.components, format.type, GL_TRUE, stride_,
                              reinterpret_cast<const void*>(offset));
        offset += format.bytes;
    }
}

}  // namespace lumbrel
