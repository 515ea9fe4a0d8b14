#pragma once

#include "Engine/Render/Appearance.h"
#include "Engine/Render/Geometry.h"
#include "Engine/Render/Viewpoint.h"

namespace Velkor {

class Mesh;

/// All that one camera sees, gathered into as few draws as possible. Whatever shares a mesh and a `DrawPass` is one
/// draw. It needs no GL, and keeps its memory from frame to frame.
class DrawList {
public:
    /// One copy of a mesh, as the shader reads it.
    struct Instance {
        std::array<Vec4, 3> rows{Vec4(1, 0, 0, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 1, 0)};
        Vec4 color{1};
        /// The tint's intensity is in w.
        Vec4 tint;
        /// The inflation is in w.
        Vec4 emission;
        Vec4 tilingOffset{1, 1, 0, 0};
        /// The sweep's scale, offset and axis; no sweep with an axis below 0.
        Vec4 gradient{0, 1, -1, 0};
    };

    struct Key {
        /// Null for loose quads.
        const Mesh* mesh = nullptr;
        DrawPass pass;
        bool mirrored = false, inflated = false;
        /// Opaque by its material, but with an alpha below 1.
        bool fading = false;

        bool operator==(const Key&) const = default;
    };

    struct Batch {
        Key key;
        std::vector<Instance> instances;
        /// In the world, four to a quad.
        std::vector<Vertex> quads;
        Bounds bounds;
        /// That of the copy that is largest on screen.
        float zoom = 0;
        /// The last list, counted by `Begin`, that it was part of.
        uint64_t lastSeen = 0;

        bool Blends() const { return key.pass.blend != Blend::Opaque || key.fading; }
    };

    struct Caster {
        const Mesh* mesh;
        Mat4 matrix;
        float zoom;
    };

    void Begin(const Viewpoint& view);
    const Viewpoint& CurrentView() const { return _view; }

    /// The mesh must live until the frame is drawn.
    void Add(const Mesh& mesh, const DrawPass& pass, const Mat4& matrix, const Appearance& appearance,
             bool castShadow = false);
    /// A quad in the world, seen from both sides, with its corners in order around it. Quads keep their order.
    void AddQuad(const DrawPass& pass, const std::array<Vertex, 4>& corners, bool castShadow = false);

    /// Puts the batches, and the copies in those that blend, into drawing order.
    std::span<const Batch* const> Sorted();
    std::span<const Caster> Casters() const { return _casters; }
    /// Four corners to a quad.
    std::span<const Vec3> CastingQuads() const { return _castingQuads; }

private:
    /// Lists, about a second of them for each camera, after which an unseen key's batch may go to another.
    static constexpr uint64_t ForgottenAfter = 240;

    Batch& BatchFor(const Key& key);

    Viewpoint _view;
    std::array<Vec4, 6> _planes;
    /// Those in use first.
    std::vector<Batch> _batches;
    size_t _used = 0, _recent = 0;
    uint64_t _lists = 0;
    std::vector<const Batch*> _sorted;
    std::vector<Caster> _casters;
    std::vector<Vec3> _castingQuads;
};

} // namespace Velkor
