#include "Engine/Render/DrawList.h"

#include "Engine/Render/Mesh.h"

namespace Velkor {

namespace {

/// UI units that one unit of the world covers at a zoom of 1.
constexpr float FieldScale = 135;
/// How far outside the view a thing may be and still throw its shadow into it.
constexpr float ShadowReach = 5;

/// How far the box lies outside the planes; 0 or less when it may be seen.
float DistanceOutside(const std::array<Vec4, 6>& planes, const Bounds& bounds) {
    const Vec4 center(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    float distance = 0;
    for (const Vec4& plane : planes)
        distance = std::max(distance, -glm::dot(plane, center) - glm::dot(glm::abs(Vec3(plane)), half));
    return distance;
}

} // namespace

void DrawList::Begin(const Viewpoint& view) {
    _view = view;
    const Mat4 rows = glm::transpose(view.WorldToClip());
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 ? -1.0f : 1.0f);
        _planes[i] = plane / glm::length(Vec3(plane));
    }
    _used = _recent = 0;
    ++_lists;
    _casters.clear();
    _castingQuads.clear();
}

DrawList::Batch& DrawList::BatchFor(const Key& key) {
    if (_recent < _used && _batches[_recent].key == key)
        return _batches[_recent];
    _recent = std::ranges::find(_batches, key, &Batch::key) - _batches.begin();
    if (_recent < _used)
        return _batches[_recent];

    // A key keeps the batch that it had, with room for as many copies as it has ever had, so that a frame like the
    // last needs no memory. One that has gone unseen for a while gives its batch up to a new key.
    if (_recent == _batches.size()) {
        const auto unused = std::span(_batches).subspan(_used);
        const auto stalest = std::ranges::min_element(unused, {}, &Batch::lastSeen);
        _recent = stalest != unused.end() && _lists - stalest->lastSeen > ForgottenAfter
                      ? _used + static_cast<size_t>(stalest - unused.begin())
                      : (_batches.emplace_back(), _batches.size() - 1);
        _batches[_recent].key = key;
    }
    std::swap(_batches[_recent], _batches[_used]);
    _recent = _used++;
    Batch& batch = _batches[_recent];
    batch.instances.clear();
    batch.quads.clear();
    batch.bounds = {};
    batch.zoom = 0;
    batch.lastSeen = _lists;
    return batch;
}

void DrawList::Add(const Mesh& mesh, const DrawPass& pass, const Mat4& matrix, const Appearance& appearance,
                   bool castShadow) {
    const float alpha = appearance.color.a * appearance.alpha;
    const Bounds bounds = mesh.LocalBounds().Transformed(matrix);
    const float size = glm::length(bounds.Size());
    if (alpha <= 0 || bounds.IsEmpty() || !std::isfinite(size) || size < 1e-4f)
        return;

    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    const Vec3 localSize = mesh.LocalBounds().Size();
    const float scale =
        glm::length(Vec3(glm::length(x), glm::length(y), glm::length(z)) * localSize) / glm::length(localSize);
    const float zoom = scale * _view.ScaleAt(bounds.Center()) / FieldScale;

    const float outside = DistanceOutside(_planes, bounds);
    if (castShadow && alpha > 0.5f && outside < ShadowReach)
        _casters.push_back({&mesh, matrix, zoom});
    if (outside > 0)
        return;

    Batch& batch = BatchFor({.mesh = &mesh,
                             .pass = pass,
                             .mirrored = glm::dot(glm::cross(x, y), z) < 0,
                             .inflated = appearance.inflation != 0,
                             .fading = pass.blend == Blend::Opaque && alpha < 1});
    const Mat4 rows = glm::transpose(matrix);
    batch.instances.push_back(
        {{rows[0], rows[1], rows[2]},
         appearance.color.WithAlpha(std::min(alpha, 1.0f)).ToVec4(),
         appearance.tintColor.WithAlpha(Clamp01(appearance.tintIntensity)).ToVec4(),
         appearance.emission.WithAlpha(appearance.inflation).ToVec4(),
         {appearance.tiling, appearance.offset},
         {appearance.gradientScale, appearance.gradientOffset, static_cast<float>(appearance.gradientAxis), 0}});
    batch.bounds.Include(bounds);
    batch.zoom = std::max(batch.zoom, zoom);
}

void DrawList::AddQuad(const DrawPass& pass, const std::array<Vertex, 4>& corners, bool castShadow) {
    Bounds bounds;
    for (const Vertex& corner : corners) {
        bounds.Include(corner.position);
        if (castShadow)
            _castingQuads.push_back(corner.position);
    }
    if (DistanceOutside(_planes, bounds) > 0)
        return;
    Batch& batch = BatchFor({.pass = pass});
    if (batch.instances.empty())
        batch.instances.emplace_back();
    batch.quads.insert(batch.quads.end(), corners.begin(), corners.end());
    batch.bounds.Include(bounds);
}

std::span<const DrawList::Batch* const> DrawList::Sorted() {
    const Vec3 forward = _view.Forward();
    const auto nearness = [forward](const Instance& copy) {
        return -glm::dot(forward, Vec3(copy.rows[0].w, copy.rows[1].w, copy.rows[2].w));
    };
    _sorted.clear();
    for (Batch& batch : std::span(_batches).first(_used)) {
        if (batch.Blends() && batch.key.pass.blend != Blend::Additive)
            std::ranges::sort(batch.instances, {}, nearness);
        _sorted.push_back(&batch);
    }

    // Solids go from the highest down, which from above is near to far: what they hide is then never lit.
    std::ranges::sort(_sorted, {}, [forward](const Batch* batch) {
        const float place = batch->Blends() ? -glm::dot(forward, batch->bounds.Center()) : -batch->bounds.min.y;
        return std::tuple(batch->Blends(), batch->key.pass.order, !batch->key.fading, place, batch);
    });
    return _sorted;
}

} // namespace Velkor
