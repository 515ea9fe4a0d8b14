#include "Engine/Render/Gl/MeshCache.h"

namespace Velkor::Gl {

namespace {

/// Shadows are blurred, and get by with a quarter of the zoom.
constexpr int ShadowLevelsDown = 2;
/// The most triangles, where it is first seen, of a mesh that is built at every smaller level at once.
constexpr size_t ShrinkingTriangles = 2000;

float LevelOf(float zoom) {
    return std::clamp(std::log2(std::max(zoom, 1e-6f)), float{MeshCache::MinLevel}, float{MeshCache::MaxLevel});
}

glm::u8vec4 Pack(Vec4 value) {
    return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
}

MeshCache::Silhouette Weld(const Geometry& geometry) {
    MeshCache::Silhouette silhouette;
    std::map<std::array<float, 3>, uint32_t> known;
    for (const uint32_t index : geometry.indices) {
        const Vec3 point = geometry.vertices[index].position;
        const auto [entry, fresh] = known.try_emplace({point.x, point.y, point.z}, silhouette.points.size());
        if (fresh)
            silhouette.points.push_back(point);
        silhouette.indices.push_back(entry->second);
    }
    return silhouette;
}

} // namespace

MeshBuffers::MeshBuffers() {
    _array.Attach(_vertices, sizeof(Packed),
                  {{0, 3, offsetof(Packed, position)},
                   {1, 3, offsetof(Packed, normal)},
                   {2, 2, offsetof(Packed, uv)},
                   {3, 4, offsetof(Packed, color), GL_UNSIGNED_BYTE},
                   {4, 4, offsetof(Packed, glossGlowTint), GL_UNSIGNED_BYTE}});
}

void MeshBuffers::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    _packed.clear();
    for (const Vertex& v : vertices)
        _packed.push_back({v.position, v.normal, v.uv, Pack(v.color.ToVec4()), Pack({v.gloss, v.glow, v.tint, 0})});
    _array.Bind();
    _vertices.Upload(_packed, usage);
    _indices.Upload(indices, usage);
    _indexCount = static_cast<GLsizei>(indices.size());
    if (usage == GL_STATIC_DRAW)
        _packed = std::vector<Packed>();
}

MeshCache::Entry& MeshCache::EntryOf(const Mesh& mesh) {
    Entry& entry = _entries[&mesh];
    if (entry.alive.expired())
        entry = {.alive = mesh.weak_from_this()};
    return entry;
}

const MeshBuffers& MeshCache::Buffers(const Mesh& mesh, float zoom, bool inflated) {
    Entry& entry = EntryOf(mesh);
    // The slack keeps a mesh that pulses on the border of two levels from flickering between them.
    if (const float wanted = LevelOf(zoom); std::abs(wanted - static_cast<float>(entry.level)) > 0.7f)
        entry.level = RoundToInt(wanted);

    const auto build = [&](int level) {
        const auto [found, fresh] = entry.buffers.try_emplace({level, inflated});
        if (fresh) {
            Geometry geometry = mesh.Build({.zoom = std::ldexp(1.0f, level)});
            if (inflated)
                geometry.Subdivide(glm::length(mesh.LocalBounds().Size()) / 20);
            found->second.Upload(geometry.vertices, geometry.indices, GL_STATIC_DRAW);
        }
        return found;
    };
    const bool isFirstSight =
        !std::ranges::any_of(entry.buffers, [&](const auto& built) { return built.first.second == inflated; });
    const auto found = build(entry.level);
    // What walks across the field changes its size on the screen: the levels on either side are built along with the
    // first, rather than in the middle of play. What is small enough to die, burst or fade shrinks to nothing, and gets
    // every level below as well; scenery, which does not, would pay for them in memory.
    if (isFirstSight) {
        const bool shrinks = static_cast<size_t>(found->second.IndexCount()) <= ShrinkingTriangles * 3;
        for (int level = shrinks ? MinLevel : entry.level - 1; level <= entry.level + 1; ++level)
            if (level >= MinLevel && level <= MaxLevel)
                build(level);
    }
    return found->second;
}

const MeshCache::Silhouette& MeshCache::SilhouetteOf(const Mesh& mesh, float zoom) {
    const int level = RoundToInt(LevelOf(zoom)) - ShadowLevelsDown;
    Entry& entry = EntryOf(mesh);
    const bool isFirstSight = entry.silhouettes.empty();
    const auto build = [&](int at) {
        const auto [found, fresh] = entry.silhouettes.try_emplace(at);
        if (fresh)
            found->second = Weld(mesh.Build({.zoom = std::ldexp(1.0f, at), .shadow = true}));
        return found;
    };
    const auto found = build(level);
    if (isFirstSight) {
        const bool shrinks = found->second.indices.size() <= ShrinkingTriangles * 3;
        for (int at = shrinks ? MinLevel - ShadowLevelsDown : level - 1; at <= level + 1; ++at)
            build(at);
    }
    return found->second;
}

void MeshCache::DropDead() {
    std::erase_if(_entries, [](const auto& entry) { return entry.second.alive.expired(); });
}

} // namespace Velkor::Gl
