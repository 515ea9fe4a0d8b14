/*
 * Collects a frame's vertices, indices, brushes and batches. Build runs the painter, whose draw
 * calls each go through the same order: Use picks the brush and the batch, AddVertex adds corners,
 * and Close joins them into triangles. The order matters, because a vertex records the index of
 * the last brush and Close counts its indices towards the last batch. `state` holds the transform,
 * clip and tint that these steps read, so it must be set before them.
 */
#include "Engine/UI/UiDrawList.h"

#include "Engine/Text/Font.h"
#include "Engine/UI/Theme.h"

namespace Velkor {
namespace {

/// The share of the screen from which a shape is worth a draw call with a shader of its own.
constexpr float LargeShare = 0.25f;

Bitmap BitmapOf(const GlyphField& field) {
    Bitmap bitmap({field.width, field.height});
    std::ranges::transform(field.texels, bitmap.Pixels().begin(), [](uint8_t value) { return Bitmap::Pixel(value); });
    return bitmap;
}

} // namespace

const UiMesh& UiDrawList::Build(Vec2 screen, float pixelsPerUnit, const std::function<void()>& paint) {
    _screen = screen;
    _pixelsPerUnit = pixelsPerUnit;
    // The first overflow only drops what earlier frames left behind.
    for (int attempt = 0;; ++attempt) {
        // Each attempt starts from nothing, since vertices of a failed one may point at texels
        // that the reset gave up. Patches are kept. `paint` can run several times for one frame
        // and must be able to repeat its drawing.
        _mesh.vertices.clear();
        _mesh.indices.clear();
        _mesh.brushes.clear();
        _mesh.batches.clear();
        state = {.clip = {{}, screen}};
        paint();
        if (!_atlas.IsFull() || !_atlas.Reset(attempt > 0))
            return _mesh;
    }
}

void UiDrawList::Use(UiMesh::Brush brush, const Rect& area, const Gl::Texture* texture) {
    brush.clipCenter = state.clip.Center();
    brush.clipHalfSize = state.clip.Size() * 0.5f;
    // The radius cannot exceed half the clip's shorter side.
    brush.clipRadius = std::min({state.clipRadius, brush.clipHalfSize.x, brush.clipHalfSize.y});
    brush.grey = state.grey;
    brush.brightness = state.brightness;
    brush.shine = state.shine;
    // Only the latest brush is compared, so equal brushes are shared when they follow one another.
    if (_mesh.brushes.empty() || _mesh.brushes.back() != brush)
        _mesh.brushes.push_back(brush);

    const auto feature = static_cast<uint8_t>(brush.feature);
    // A shape showing across half the screen's width and 0.6 of its height has a share of 0.3 and
    // counts as large.
    const Vec2 shown = glm::max(Intersection(state.transform.Bounds(area), state.clip).Size(), 0.0f) / _screen;
    const bool large = shown.x * shown.y > LargeShare;
    const auto joins = [&](const UiMesh::Batch& batch) {
        constexpr uint8_t Sampled = UiMesh::Picture | UiMesh::Letter;
        // Textures clash only if both sides sample one. A batch of plain shapes can still take in
        // a picture and adopt its texture below.
        const bool otherTexture = (feature & Sampled) && (batch.features & Sampled) && batch.texture != texture;
        // Once a large shape is involved on either side, the features must match exactly, so that
        // its shader does no work for others.
        return !otherTexture && (large || _batchIsLarge ? batch.features == feature : true);
    };
    if (_mesh.batches.empty() || !joins(_mesh.batches.back())) {
        _mesh.batches.emplace_back();
        _batchIsLarge = false;
    }
    _batchIsLarge |= large;
    _mesh.batches.back().features |= feature;
    if (texture)
        _mesh.batches.back().texture = texture;
}

void UiDrawList::AddVertex(Vec2 position, Vec2 uv, Color color, float grow) {
    const Vec4 straight = glm::clamp(color.ToVec4() * state.tint.ToVec4(), 0.0f, 1.0f);
    // The colour is multiplied by its alpha here. Additive light writes an alpha of 0, so that
    // premultiplied blending keeps all of what lies below. Adding 0.5 rounds to the nearest byte.
    const Vec4 premultiplied(Vec3(straight) * straight.a, state.additive ? 0 : straight.a);
    _mesh.vertices.push_back({state.transform(position), uv, glm::u8vec4(premultiplied * 255.0f + 0.5f),
                              static_cast<float>(_mesh.brushes.size() - 1), grow});
}

void UiDrawList::Close(uint32_t count) {
    const auto first = static_cast<uint32_t>(_mesh.vertices.size()) - count;
    // Four vertices give the triangles 0 1 2 and 0 2 3. The outline must be convex, or star-shaped
    // around its first vertex.
    for (uint32_t i = 2; i < count; ++i) {
        _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
        _mesh.batches.back().indexCount += 3;
    }
}

void UiDrawList::AddFilled(const Rect& quad, const Rect& whole, const Mapping& mapping, Color color,
                           const SpriteOptions& options) {
    // Texture coordinates are worked out at every cut corner, so a fill crops the image and does
    // not squeeze it.
    const auto add = [&](Vec2 point) { AddVertex(point, mapping.At(point), color); };
    const float amount = options.fill == FillMethod::None ? 1 : Clamp01(options.fillAmount);

    if (amount < 1 && (options.fill == FillMethod::Radial || options.fill == FillMethod::RadialReversed)) {
        const float turn = options.fill == FillMethod::Radial ? 1 : -1;
        const auto addAt = [&](float share) {
            const Vec2 direction(turn * std::sin(share * 2 * Pi), std::cos(share * 2 * Pi));
            // Dividing by the larger component moves the direction from the circle onto the edge
            // of a square, which is then scaled to the quad. A share of 0 is the middle of the top
            // and 0.125 is a corner.
            add(quad.Center() +
                direction / std::max(std::abs(direction.x), std::abs(direction.y)) * quad.Size() * 0.5f);
        };
        uint32_t count = 3;
        add(quad.Center());
        addAt(0);
        // Corners lie at 0.125, 0.375, 0.625 and 0.875. Half a turn passes two, which makes five
        // vertices with the centre and both ends.
        for (float corner = 0.125f; corner < amount; corner += 0.25f, ++count)
            addAt(corner);
        addAt(amount);
        return Close(count);
    }

    // The cut is measured on `whole`, so that the slices of one image end at a common line.
    const Rect shown = amount < 1 ? Intersection(quad, FilledPart(whole, options.fill, amount)) : quad;
    if (IsEmpty(shown))
        return;
    for (const Vec2& corner : CornersOf(shown))
        add(corner);
    Close(4);
}

void UiDrawList::DrawGlyph(const Glyph& glyph, Vec2 pen, float size, float grow, Color bottom, Color top) {
    if (glyph.IsBlank() || size <= 0)
        return;
    Font& font = _theme.Typeface();
    const GlyphField& field = font.FieldOf(glyph);
    // The size in the key is 0 because one field serves every size at which the glyph is drawn.
    const Rect texels = _atlas.Place({&field, 0}, [&] { return BitmapOf(field); });
    const Mapping mapping{field.bounds, {texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}};

    // The quad hugs the ink, with a pixel to spare for its soft edge.
    grow = std::min(grow, (GlyphField::Outside - 2) / GlyphField::TexelsPerEm);
    // One screen pixel in ems: at size 40, scale 1 and 2 pixels per unit it is 1/80.
    const float pixel = 1 / (size * state.transform.Scale() * _pixelsPerUnit);
    const Rect ink = Intersection(Grown(glyph.bounds, grow + pixel), field.bounds);
    Use({.feature = UiMesh::Letter}, {});
    for (const Vec2& corner : CornersOf(ink))
        AddVertex(pen + corner * size, mapping.At(corner), Lerp(bottom, top, corner.y / font.CapHeight()),
                  grow * GlyphField::TexelsPerEm);
    Close(4);
}

void UiDrawList::DrawTurned(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color) {
    const Affine outer = state.transform;
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    // The axes are turned and the origin moves to the centre, so the sprite can be drawn as a
    // rectangle around zero. At 90 degrees x becomes the outer y, and y the outer x reversed.
    state.transform = {outer.x * cosine + outer.y * sine, outer.y * cosine - outer.x * sine, outer(center)};
    // While this is set, PixelsFor uses the lower limit for particles.
    _drawsParticle = true;
    Draw(sprite, {size * -0.5f, size * 0.5f}, color, {.mode = ImageMode::Stretch});
    _drawsParticle = false;
    state.transform = outer;
}

} // namespace Velkor
