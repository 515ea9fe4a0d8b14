/*
 * Draws the casters' depth as the sun sees them, and hands the shaders what they need to look it
 * up. Gather brings the casters into the sun's space, SeenBy finds what part of that space the
 * view can show, and the map covers only the overlap of the two. Draw returns false before it
 * touches any GL state when that overlap is empty.
 */
#include "Engine/Render/Gl/ShadowMap.h"

namespace Velkor::Gl {

namespace {

constexpr int MapSize = 1024;

/// The part of the view that holds the receivers, in the sun's space.
Bounds SeenBy(const Viewpoint& view, const Bounds& receivers, const Mat4& worldToSun) {
    // In the view's own space z is the distance along its axis, so the box gives the range of
    // depths that the receivers span.
    const Bounds depths =
        receivers.Transformed(glm::translate(glm::mat4_cast(glm::inverse(view.rotation)), -view.position));
    Bounds seen;
    for (const float depth : {std::max(depths.min.z, view.near), std::min(depths.max.z, view.far)})
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            // The offset from the axis at depth 1. With a view of 1600 by 800 and a slope of 0.5,
            // the corner (1, 1) is (1, 0.5, 1), and at depth 10 it lies 10 across and 5 up.
            const Vec3 local(corner * view.size / view.size.y * view.slope, 1);
            seen.Include(worldToSun * Vec4(view.position + view.rotation * local * depth, 1));
        }
    return seen;
}

/// Grows the area to a coarse grid, so that it stays put, and the shadows still, while things move about in it.
Rect Settle(Rect area) {
    // A cell is an eighth of the size rounded down to a power of two: an area 10 wide gets cells
    // of 1. The 0.2 leaves a margin, so a minimum of 2.3 goes to 2, but 2.1 goes to 1. The size
    // must be above zero for the logarithm.
    const Vec2 cell = glm::exp2(glm::floor(glm::log2(area.Size()))) / 8.0f;
    return {glm::floor(area.min / cell - 0.2f) * cell, glm::ceil(area.max / cell + 0.2f) * cell};
}

} // namespace

ShadowMap::ShadowMap() : _depth(glm::ivec2(MapSize), GL_DEPTH_COMPONENT16), _target(_depth, GL_DEPTH_ATTACHMENT) {
    // Makes a lookup through sampler2DShadow return the result of a comparison instead of the
    // depth.
    _depth.Set(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    _array.Attach(_pointBuffer, sizeof(Vec3), {{0, 3}});
}

Bounds ShadowMap::Gather(const DrawList& list, const Mat4& worldToSun, MeshCache& meshes) {
    _points.clear();
    _indices.clear();
    for (const DrawList::Caster& caster : list.Casters()) {
        const MeshCache::Silhouette& silhouette = meshes.SilhouetteOf(*caster.mesh, caster.zoom);
        const Mat4 toSun = worldToSun * caster.matrix;
        const auto base = static_cast<uint32_t>(_points.size());
        for (const Vec3& point : silhouette.points)
            _points.emplace_back(toSun * Vec4(point, 1));

        // Faces that are turned from the sun add nothing, and are cheaper to drop here than in the driver.
        const float facing = glm::determinant(glm::mat3(toSun)) < 0 ? -1 : 1;
        for (size_t i = 0; i < silhouette.indices.size(); i += 3) {
            const uint32_t a = base + silhouette.indices[i], b = base + silhouette.indices[i + 1],
                           c = base + silhouette.indices[i + 2];
            // The sign of z tells the winding as the sun sees it. A mirroring matrix reverses the
            // winding, which `facing` undoes. Faces seen edge-on give 0 and are dropped too.
            if (glm::cross(_points[b] - _points[a], _points[c] - _points[a]).z * facing < 0)
                _indices.insert(_indices.end(), {a, b, c});
        }
    }
    // Every fourth corner closes a quad: once 8 points are in, its triangles are 4, 5, 6 and 4, 6,
    // 7. Quads are kept whichever way they face.
    for (const Vec3& corner : list.CastingQuads()) {
        _points.emplace_back(worldToSun * Vec4(corner, 1));
        if (const auto end = static_cast<uint32_t>(_points.size()); (&corner - list.CastingQuads().data()) % 4 == 3)
            _indices.insert(_indices.end(), {end - 4, end - 3, end - 2, end - 4, end - 2, end - 1});
    }

    Bounds bounds;
    for (const Vec3& point : _points)
        bounds.Include(point);
    return bounds;
}

bool ShadowMap::Draw(const DrawList& list, const Bounds& receivers, const Lighting& lighting, MeshCache& meshes,
                     WorldShaders& shaders, WorldShaders::Frame& frame, RenderStats& stats) {
    if (receivers.IsEmpty())
        return false;
    const Mat4 worldToSun = glm::mat4_cast(glm::inverse(LookRotation(lighting.direction)));
    const Bounds casters = Gather(list, worldToSun, meshes);
    const Bounds seen = SeenBy(list.CurrentView(), receivers, worldToSun);
    // Only x and y are cut to the view. The depth range comes from all casters, since one out of
    // sight can still throw its shadow into view.
    Rect area{glm::max(casters.min, seen.min), glm::min(casters.max, seen.max)};
    if (_indices.empty() || area.min.x >= area.max.x || area.min.y >= area.max.y)
        return false;
    area = Settle(area);
    // Receivers beyond the far plane are clamped to it, where every caster is before them.
    const Mat4 sunToClip =
        glm::ortho(area.min.x, area.max.x, area.min.y, area.max.y, casters.min.z - 1, casters.max.z + 2);

    _target.Bind();
    glDisable(GL_CULL_FACE);
    // Needs the depth mask and the depth test on, which WorldPainter::Draw sees to before it calls
    // this.
    glClear(GL_DEPTH_BUFFER_BIT);
    shaders.Depth().Set("worldToClip", sunToClip);
    // The index buffer's binding belongs to the vertex array, so the array is bound before the
    // uploads.
    _array.Bind();
    _pointBuffer.Upload(_points);
    _indexBuffer.Upload(_indices);

    const Vec2 texel = area.Size() / float{MapSize};
    // How far a soft lookup reaches, in world units. An area 16 wide has texels of 1/64, or
    // 0.0156, so a softness of 0.1 asks for 0.025 and is held to 0.018.
    const Vec2 tap = glm::clamp(Vec2(lighting.softness / 4), texel * 0.5f, texel * 1.15f);
    const float blur = std::max(tap.x + texel.x, tap.y + texel.y);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths back, more so on slopes, so that a surface does not shadow itself.
    glPolygonOffset(1.5f, 8);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats.Count(_indices.size() / 3);

    // Clip space runs from -1 to 1, texture coordinates and stored depth from 0 to 1.
    frame.worldToShadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * sunToClip * worldToSun;
    // The taps are in texture coordinates; z is the distance in world units by which the vertex
    // shader moves the looked-up point along its normal.
    frame.shadow = {tap / area.Size(), blur * 0.8f, 0};
    _depth.Bind(WorldShaders::ShadowMap);
    return true;
}

} // namespace Velkor::Gl
