#pragma once

#include "Engine/Text/TextLayout.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextStyle.h"

namespace Velkor {

struct TextLook;

/// Rich text in a style of the theme. On an axis where its size is 0 it is as large as its text.
class Label final : public Graphic {
public:
    const std::string& Text() const { return text; }
    /// Allocates nothing once it has held a text as long.
    void SetText(std::string_view value);

    const TextStyle& Style() const { return style; }
    /// The colour becomes the style's; the alpha and a size of its own stay.
    void SetStyle(const TextStyle& value);
    float FontSize() const;

    /// What the text needs at its full size; wrapped to the present width if it wraps.
    Vec2 PreferredSize() const;
    /// Where the text lies, in the object's own coordinates.
    Rect TextRect() const;

    /// Characters are counted without tags. Offsets stay through changes of the text.
    int CharacterCount() const;
    bool IsCharacterVisible(int index) const;
    Vec2 CharacterOffset(int index) const;
    void SetCharacterOffset(int index, Vec2 offset);

    void Paint(UiDrawList& list) override;
    void HandleResized() override { Invalidate(); }

    FIELDS_WITH_BASE(Graphic, text, style, fontSize, align, wrap, fit)

private:
    void HandleLoaded() override;
    Color DefaultColor() const override;

    const TextLook& Look() const;
    void Invalidate();
    /// The text, set for the present rectangle.
    const TextLayout& Typeset() const;

    std::string text;
    TextStyle style;
    /// The style's when 0.
    float fontSize = 0;
    Anchor align = Anchor::Center;
    bool wrap = false;
    /// Shrinks the text until it lies within the rectangle.
    bool fit = true;

    std::vector<Vec2> _offsets;
    mutable const TextLook* _look = nullptr;
    mutable TextLayout _layout;
    mutable Vec2 _preferred;
    mutable float _unwrappedWidth = 0, _scale = 1;
    mutable bool _isStale = true;
};

} // namespace Velkor
