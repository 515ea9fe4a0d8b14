#pragma once

#include "Engine/Text/Font.h"
#include "Engine/UI/Sprite.h"
#include "Engine/UI/TextStyle.h"

namespace Velkor {

enum class PanelShape { Box, Rays, Hole };

/// A shape that the shader draws. From the outside in: shadow, outline, lip (below only), rim, face, gleam.
struct PanelStyle {
    PanelShape shape = PanelShape::Box;
    float radius = 0;
    /// The face is `fill`, or else goes from `top` to `bottom`.
    std::optional<Color> fill;
    Color top, bottom, outline, rim, lip, shadow{0, 0, 0, 0};
    float outlineWidth = 0, rimWidth = 0, lipHeight = 0, shadowDrop = 0, shadowBlur = 0;
    /// The opacity of the highlight along the top.
    float gleam = 0;
    /// The width over which the edge fades inwards.
    float softness = 0;
    /// The depth of a cut into each end, and the length of a ribbon's folded ends.
    float notch = 0, tails = 0;
    int rays = 0;
    /// The panel that stands in while a button refuses.
    std::string disabled;

    bool IsPlain() const {
        return radius + outlineWidth + rimWidth + lipHeight + gleam + softness + notch + shadow.a == 0;
    }

    FIELDS(shape, radius, fill, top, bottom, outline, rim, lip, shadow, outlineWidth, rimWidth, lipHeight, shadowDrop,
           shadowBlur, gleam, softness, notch, tails, rays, disabled)
};

/// What a `TextStyle` names. Lengths other than `size` are in ems.
struct TextLook {
    float size = 40;
    /// `top` and `bottom` multiply `color` as a gradient.
    Color color, top, bottom, outline, shadow;
    float outlineWidth = 0, shadowDrop = 0, letterSpacing = 0, lineSpacing = 1.12f;

    FIELDS(size, color, top, bottom, outline, shadow, outlineWidth, shadowDrop, letterSpacing, lineSpacing)
};

/// The typeface, panels and text styles of Theme.json. What code asks for in vain is logged once and drawn plainly.
class Theme : public System {
public:
    Theme();
    static Theme& Current() { return Runtime::Get<Theme>(); }

    Font& Typeface() { return *_font; }
    bool HasPanel(const std::string& name) const { return _panels.contains(name); }
    bool HasText(const std::string& name) const { return _texts.contains(name); }

    /// Null unless the sprite is a panel.
    const PanelStyle* PanelOf(const Sprite& sprite, bool disabled = false);
    const TextLook& LookOf(const TextStyle& style);
    /// Null when there is none.
    const std::shared_ptr<const Picture>& PictureAt(const std::string& path);

    /// The values of `<sprite>` and `<color>` tags.
    const Sprite& InlineSprite(std::string_view value);
    Color InlineColor(std::string_view value);

private:
    std::optional<Font> _font;
    std::unordered_map<std::string, PanelStyle> _panels;
    std::unordered_map<std::string, TextLook> _texts;
    std::unordered_map<std::string, std::shared_ptr<const Picture>> _pictures;
    std::map<std::string, Sprite, std::less<>> _inlineSprites;
    std::map<std::string, Color, std::less<>> _inlineColors;
};

} // namespace Velkor
