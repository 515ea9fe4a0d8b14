#pragma once

#include "Engine/Render/UiMesh.h"
#include "Engine/UI/Atlas.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/UIComponent.h"

namespace Velkor {

class Theme;
struct Glyph;
struct PanelStyle;

/// Turns what graphics draw into the frame's mesh, in as few batches as it can.
class UiDrawList {
public:
    explicit UiDrawList(Theme& theme) : _theme(theme) {}

    /// Set its transform to `{}` to draw in the screen's coordinates.
    Inherited state;

    void Draw(const Sprite& sprite, const Rect& rect, Color color, const SpriteOptions& options = {});
    /// A sprite turned anticlockwise about its centre.
    void DrawTurned(const Sprite& sprite, Vec2 center, Vec2 size, float degrees, Color color);
    /// `grow` thickens the glyph, in ems; the colours are those of the baseline and of the top of the capitals.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float size, float grow, Color bottom, Color top);

    /// Whether any of the rectangle would show.
    bool IsVisible(const Rect& rect) const { return !IsEmpty(Intersection(state.transform.Bounds(rect), state.clip)); }

    /// Has `paint` draw a frame, again if the atlas overflows.
    const UiMesh& Build(Vec2 screen, float pixelsPerUnit, const std::function<void()>& paint);
    /// Patches pile up until a painter has taken them.
    void ClearPatches() { _mesh.patches.clear(); }

private:
    /// Texels run across `rect` as `from` to `to`.
    struct Mapping {
        Rect rect;
        Vec2 from, to;

        Vec2 At(Vec2 point) const { return from + (to - from) * (point - rect.min) / rect.Size(); }
    };

    void DrawPanel(const PanelStyle& style, Rect rect, Color color, const SpriteOptions& options);
    void DrawRays(const PanelStyle& style, const Rect& rect, Color color);
    void DrawPicture(const Sprite& sprite, const Rect& rect, Color color, const SpriteOptions& options);
    void DrawTiles(const Sprite& sprite, const Rect& rect, Color color, const SpriteOptions& options);
    int PixelsFor(float units) const;

    /// Adds the part of `quad` that the fill of `whole` leaves.
    void AddFilled(const Rect& quad, const Rect& whole, const Mapping& mapping, Color color,
                   const SpriteOptions& options);
    void Use(UiMesh::Brush brush, const Rect& area, const Gl::Texture* texture = nullptr);
    void AddVertex(Vec2 position, Vec2 uv, Color color, float grow = 0);
    /// Joins the last `count` vertices as a fan.
    void Close(uint32_t count);

    Theme& _theme;
    UiMesh _mesh;
    Atlas _atlas{_mesh};
    Vec2 _screen;
    float _pixelsPerUnit = 1;
    bool _batchIsLarge = false;
    bool _drawsParticle = false;
};

} // namespace Velkor
