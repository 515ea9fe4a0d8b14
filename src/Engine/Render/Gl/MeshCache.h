#pragma once

#include "Engine/Render/Gl/Buffer.h"
#include "Engine/Render/Mesh.h"

namespace Velkor::Gl {

/// Triangles in the driver's memory.
class MeshBuffers {
public:
    MeshBuffers();

    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage);
    const VertexArray& Array() const { return _array; }
    GLsizei IndexCount() const { return _indexCount; }

private:
    struct Packed {
        Vec3 position, normal;
        Vec2 uv;
        glm::u8vec4 color, glossGlowTint;
    };

    VertexArray _array;
    Buffer _vertices, _indices{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<Packed> _packed;
    GLsizei _indexCount = 0;
};

/// Holds each mesh at the levels of detail at which it has been seen, for as long as the mesh lives.
class MeshCache {
public:
    /// Each level doubles the zoom, which is 1 at level 0.
    static constexpr int MinLevel = -5, MaxLevel = 6;

    /// What a mesh throws its shadow with.
    struct Silhouette {
        std::vector<Vec3> points;
        std::vector<uint32_t> indices;
    };

    const MeshBuffers& Buffers(const Mesh& mesh, float zoom, bool inflated);
    const Silhouette& SilhouetteOf(const Mesh& mesh, float zoom);
    void DropDead();

private:
    struct Entry {
        std::weak_ptr<const Mesh> alive;
        std::map<std::pair<int, bool>, MeshBuffers> buffers;
        std::map<int, Silhouette> silhouettes;
        int level = MaxLevel + 2;
    };

    Entry& EntryOf(const Mesh& mesh);

    std::unordered_map<const Mesh*, Entry> _entries;
};

} // namespace Velkor::Gl
