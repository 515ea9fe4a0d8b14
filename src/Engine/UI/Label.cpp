/*
 * Sets text in the look of its style and draws it glyph by glyph. Changes only mark the layout
 * stale; Typeset sets it anew when a size, a character or a drawing is next asked for, or at once
 * if the rectangle follows its content. Shrinking to fit is kept as a scale beside the layout, so
 * whoever uses positions or sizes from it must apply that scale too.
 */
#include "Engine/UI/Label.h"

#include "Engine/UI/Theme.h"
#include "Engine/UI/UiDrawList.h"

namespace Velkor {

REGISTER_OBJECT(Label)

constexpr float SmallestFit = 0.3f;

const TextLook& Label::Look() const {
    return *(_look ? _look : _look = &Theme::Current().LookOf(style));
}

Color Label::DefaultColor() const {
    return Look().color;
}

float Label::FontSize() const {
    return fontSize > 0 ? fontSize : Look().size;
}

void Label::HandleLoaded() {
    Invalidate();
}

void Label::SetText(std::string_view value) {
    if (text != value) {
        text = value;
        Invalidate();
    }
}

void Label::SetStyle(const TextStyle& value) {
    // Keeps the fading of the label across styles. At alpha 0.4 in a look of 0.8 the share is 0.5,
    // and a new look of alpha 1 gives 0.5. It has to be read before the old look is dropped.
    const float opacity = Look().color.a > 0 ? Alpha() / Look().color.a : 1;
    if (style != value) {
        style = value;
        _look = nullptr;
        Invalidate();
    }
    color = Look().color.WithAlpha(Look().color.a * opacity);
}

void Label::Invalidate() {
    // Must be set before Typeset below, which would otherwise return the old layout.
    _isStale = true;
    // A label in a box of its own is not set until it is seen.
    if (Rectangle().AsksContent()) {
        Typeset();
        Rectangle().SetContentSize({_unwrappedWidth, _preferred.y});
    }
}

const TextLayout& Label::Typeset() const {
    if (!std::exchange(_isStale, false))
        return _layout;

    const RectTransform& rectangle = Rectangle();
    const TextLook& look = Look();
    const float outlines = 2 * look.outlineWidth * FontSize();
    Vec2 box = glm::max(rectangle.Size() - Vec2(outlines, 0), 1.0f);
    for (int axis = 0; axis < 2; ++axis)
        if (rectangle.FollowsContent(axis))
            box[axis] = std::numeric_limits<float>::infinity();

    _layout.Set(text, Theme::Current().Typeface(),
                {.size = FontSize(),
                 .lineSpacing = look.lineSpacing,
                 .letterSpacing = look.letterSpacing,
                 .align = PointOf(align).x});
    // Measured before wrapping, so that the rectangle learns how wide the text would like to be
    // and not how wide it was made.
    _unwrappedWidth = text.empty() ? 0 : _layout.Size().x + outlines;
    if (wrap)
        _layout.Wrap(box.x);
    _preferred = text.empty() ? Vec2() : _layout.Size() + Vec2(outlines, 0);
    _scale = fit ? _layout.FitInto(box, wrap, SmallestFit) : 1;
    return _layout;
}

Vec2 Label::PreferredSize() const {
    Typeset();
    return _preferred;
}

Rect Label::TextRect() const {
    // Typeset has to run before `_scale` is read, as it may change it.
    const Vec2 block = Typeset().Size();
    const Vec2 size = block * _scale, outline(Look().outlineWidth * FontSize() * _scale, 0);
    const Rect box = Rectangle().LocalRect();
    // The alignment shares out the free space. In a box 200 wide, with outlines of 4 and text of
    // 80, 112 are free; centred, the text starts at 4 + 56 = 60.
    const Vec2 corner = box.min + outline + (box.Size() - outline * 2.0f - size) * PointOf(align);
    return {corner, corner + size};
}

int Label::CharacterCount() const {
    return static_cast<int>(Typeset().Characters().size());
}

bool Label::IsCharacterVisible(int index) const {
    return index >= 0 && index < CharacterCount() && Typeset().Characters()[index].IsVisible();
}

Vec2 Label::CharacterOffset(int index) const {
    // A negative index turns into a huge one here and so gets no offset.
    return static_cast<size_t>(index) < _offsets.size() ? _offsets[index] : Vec2();
}

void Label::SetCharacterOffset(int index, Vec2 offset) {
    if (index >= 0) {
        _offsets.resize(std::max<size_t>(_offsets.size(), index + 1));
        _offsets[index] = offset;
    }
}

void Label::Paint(UiDrawList& list) {
    const Color own = GetColor();
    if (text.empty() || own.a <= 0)
        return;
    // This also brings `_layout` and `_scale` up to date for the drawing below.
    const Rect rect = TextRect();
    if (!list.IsVisible(Grown(rect, FontSize())))
        return;

    Theme& theme = Theme::Current();
    const TextLook& look = Look();
    // Pens count from the top left corner of the text. The index advances for inline sprites too,
    // which keeps it in step with SetCharacterOffset.
    const auto forEachCharacter = [&](auto draw) {
        int index = 0;
        for (const TextLayout::Character& character : _layout.Characters())
            draw(character, Vec2(rect.min.x, rect.max.y) + character.pen * _scale + CharacterOffset(index++),
                 character.size * _scale);
    };
    // All outlines go down before any face, so that none bites into its neighbour. They overlap, and so fade sooner.
    const float fade = own.a * list.state.tint.a;
    const auto drawBacking = [&](Color color, float drop) {
        // At an own alpha of 0.5 and a full tint, an opaque outline is drawn at 0.5 * 0.25 =
        // 0.125, under a face at 0.5.
        color.a *= own.a * fade * fade;
        forEachCharacter([&](const TextLayout::Character& character, Vec2 pen, float size) {
            if (character.glyph && character.IsVisible())
                list.DrawGlyph(*character.glyph, pen - Vec2(0, drop * size), size, look.outlineWidth, color, color);
        });
    };
    if (look.shadowDrop != 0)
        drawBacking(look.shadow, look.shadowDrop);
    if (look.outlineWidth > 0)
        drawBacking(look.outline, 0);

    forEachCharacter([&](const TextLayout::Character& character, Vec2 pen, float size) {
        if (!character.glyph) {
            // Centres the sprite on half the height of a capital, so that it lines up with the
            // letters beside it.
            const Vec2 center = pen + Vec2(TextLayout::SpriteSize, theme.Typeface().CapHeight()) * size * 0.5f;
            list.Draw(theme.InlineSprite(character.sprite), Grown({center, center}, size * TextLayout::SpriteSize / 2),
                      Color().WithAlpha(own.a));
        } else if (!character.color.empty()) {
            // A tagged colour replaces both the label's colour and the gradient of the look; only
            // the opacity is kept.
            const Color tagged = theme.InlineColor(character.color) * Color().WithAlpha(own.a);
            list.DrawGlyph(*character.glyph, pen, size, 0, tagged, tagged);
        } else if (character.IsVisible()) {
            list.DrawGlyph(*character.glyph, pen, size, 0, own * look.bottom, own * look.top);
        }
    });
}

} // namespace Velkor
