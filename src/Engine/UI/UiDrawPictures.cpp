/*
 * Draw is the entry for every sprite: it drops what would not show, then sends tiles, panels and
 * pictures their own ways. DrawTiles calls Draw again for each tile in another mode, so panels can
 * be tiled too. DrawPicture takes its texels from the atlas, rasterizing a picture at a size
 * chosen by PixelsFor, or from a render image's own texture. It then emits one quad, or up to nine
 * when sliced.
 */
#include "Engine/UI/UiDrawList.h"

#include "Engine/Render/Gl/Texture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Theme.h"

namespace Velkor {
namespace {

constexpr float LargestPicture = 1500;
/// A few rings that grow across the screen would otherwise fill the atlas, and stall a frame at each new size.
constexpr float LargestParticle = 400;
constexpr int MostTiles = 4096;

/// The rectangle of these proportions, centred on `box`, that fits into it or covers it.
Rect Proportioned(const Rect& box, Vec2 proportions, bool cover) {
    // For a square of 50 in a box of 200 by 100 the scales are 4 and 2. Fitting takes 2 and gives
    // 100 by 100; covering takes 4 and gives 200 by 200.
    const Vec2 scales = box.Size() / proportions;
    const Vec2 half = proportions * 0.5f * (cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
    return {box.Center() - half, box.Center() + half};
}

} // namespace

void UiDrawList::Draw(const Sprite& sprite, const Rect& rect, Color color, const SpriteOptions& options) {
    // Written as a negation so that a fill amount that is not a number counts as empty too.
    const bool emptied = options.fill != FillMethod::None && !(options.fillAmount > 0);
    // An opacity of 0.002 is about half a step of an 8-bit channel, so anything fainter would
    // round away.
    if (!sprite || emptied || IsEmpty(rect) || state.transform.IsFlat() || color.a * state.tint.a < 0.002f)
        return;
    if (options.mode == ImageMode::Tiled)
        DrawTiles(sprite, rect, color, options);
    else if (const PanelStyle* panel = _theme.PanelOf(sprite, options.disabled))
        DrawPanel(*panel, rect, color, options);
    else
        DrawPicture(sprite, rect, color, options);
}

int UiDrawList::PixelsFor(float units) const {
    // Sizes come in steps, so that a picture that pulses or grows is drawn once or twice and not in every frame.
    const float scale = std::exp2(std::max(std::ceil(std::log2(state.transform.Scale() / 1.3f)), -1.0f));
    // Three steps to each doubling, after a tenth is added: 100 units at one pixel each ask for
    // 110 and get 128.
    const float pixels = std::exp2(std::ceil(std::log2(units * _pixelsPerUnit * 1.1f) * 3) / 3);
    return CeilToInt(std::clamp(pixels * scale, 8.0f, _drawsParticle ? LargestParticle : LargestPicture));
}

void UiDrawList::DrawPicture(const Sprite& sprite, const Rect& box, Color color, const SpriteOptions& options) {
    const Picture* picture = sprite.AsPicture();
    const RenderImage* image = sprite.AsRenderImage();
    const Gl::Texture* texture = image ? Runtime::Get<Renderer>().TextureOf(*image) : nullptr;
    if (!picture && !texture)
        return;

    const Vec2 natural = sprite.Size();
    const bool sliced = options.mode == ImageMode::Sliced;
    const bool proportioned = options.mode == ImageMode::Fit || options.mode == ImageMode::Cover;
    const Rect rect = proportioned ? Proportioned(box, natural, options.mode == ImageMode::Cover) : box;

    Rect texels;
    if (picture) {
        // `shape` has a longer side of 1, and `drawn` is the length of that side which each axis
        // calls for. A picture of 200 by 100 stretched over 300 by 100 needs 300 and 200, so 300
        // is used. A sliced one goes by its natural size, whatever the rectangle.
        const Vec2 shape = natural / std::max(natural.x, natural.y), drawn = (sliced ? natural : rect.Size()) / shape;
        const int pixels = PixelsFor(std::max(drawn.x, drawn.y));
        texels = _atlas.Place({picture, pixels}, [&] { return picture->Rasterize(glm::ceil(shape * float(pixels))); });
    } else {
        texels.max = texture->Size();
    }
    if (IsEmpty(texels))
        return;

    Use({.feature = UiMesh::Picture}, rect, texture);
    // Texel rows run downwards while y runs upwards, so the vertical ends are swapped.
    const Vec2 from(texels.min.x, texels.max.y), to(texels.max.x, texels.min.y);
    if (!sliced)
        return AddFilled(Intersection(rect, box), Intersection(rect, box), {rect, from, to}, color, options);

    const Insets& border = options.border;
    // Borders too wide for the rectangle shrink in proportion: 40 and 40 in a width of 60 become
    // 30 each. Their texels stay the same. The lower bound of 1 avoids dividing by zero.
    const Vec2 squeeze = glm::min(rect.Size() / glm::max(border.Total(), 1.0f), 1.0f), perUnit = (to - from) / natural;
    const Vec2 cuts[] = {rect.min, rect.min + border.Low() * squeeze, rect.max - border.High() * squeeze, rect.max};
    const Vec2 uvs[] = {from, from + border.Low() * perUnit, to - border.High() * perUnit, to};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            // Skipping empty slices also keeps the mapping from dividing by a size of zero.
            if (!IsEmpty(slice))
                AddFilled(slice, rect, {slice, {uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, color, options);
        }
    }
}

void UiDrawList::DrawTiles(const Sprite& sprite, const Rect& rect, Color color, const SpriteOptions& options) {
    const Tiling& tiling = options.tiling;
    const Vec2 size = tiling.size.x > 0 && tiling.size.y > 0 ? tiling.size : sprite.Size();
    const Vec2 step = glm::max(size, tiling.spacing);
    // The grid starts between one and three steps before the rectangle, so that no gap opens there
    // even in a row shifted by half a step. With a step of 100, an offset of 250 wraps to 50 and
    // the start is 250 before the edge.
    const Vec2 first = rect.min + glm::mod(tiling.offset, step * 2.0f) - step * 3.0f;
    const Vec2 counts = glm::ceil((rect.max - first) / step);
    // The negated test also stops counts that are not numbers. Beyond the limit nothing is drawn.
    if (!(counts.x * counts.y <= MostTiles))
        return;

    const Rect outerClip = state.clip;
    // A straight fill is made by narrowing the clip, so tiles at its edge are cut and need no fill
    // of their own. The old clip must be put back after the loop.
    state.clip = Intersection(outerClip, state.transform.Bounds(FilledPart(rect, options.fill, options.fillAmount)));
    const ImageMode mode = tiling.staggered ? ImageMode::Fit : ImageMode::Stretch;
    for (int y = 0; y < counts.y; ++y) {
        for (int x = 0; x < counts.x; ++x) {
            const Vec2 corner = first + step * Vec2(x + (tiling.staggered ? y % 2 * 0.5f : 0), y);
            if (IsVisible({corner, corner + size}))
                Draw(sprite, {corner, corner + size}, color, {.mode = mode});
        }
    }
    state.clip = outerClip;
}

} // namespace Velkor
