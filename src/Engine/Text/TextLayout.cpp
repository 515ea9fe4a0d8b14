/*
 * Lays out marked-up text. Set takes tags and characters off the front of the text, measures each
 * character with the sizes open at that point, and ends in Wrap, which breaks lines with BreakLine
 * and gives each character its pen. FitInto wraps the same characters again at several widths, so
 * it needs Set first and leaves its own line breaks behind. The block starts at height 0 and grows
 * downwards into negative y.
 */
#include "Engine/Text/TextLayout.h"

#include <charconv>

namespace Velkor {
namespace {

struct Tag {
    enum Kind { Size, Color, Sprite, Break, Ignored } kind;
    bool closes;
    std::string_view value;
};

/// Takes a known tag off the front of `text`.
std::optional<Tag> TakeTag(std::string_view& text) {
    // The face has one weight and no italics.
    static constexpr std::pair<std::string_view, Tag::Kind> Known[] = {{"size", Tag::Size},     {"color", Tag::Color},
                                                                       {"sprite", Tag::Sprite}, {"br", Tag::Break},
                                                                       {"b", Tag::Ignored},     {"i", Tag::Ignored}};
    // A bracket that is never closed, or an unknown name below, leaves the text untouched, so it
    // is shown as written.
    const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos)
        return {};
    std::string_view body = text.substr(1, end - 1);
    const bool closes = body.starts_with('/');
    body.remove_prefix(closes);
    const auto known =
        std::ranges::find(Known, body.substr(0, body.find_first_of("= /")), [](auto& k) { return k.first; });
    if (known == std::end(Known))
        return {};

    // For `<sprite name="coin"/>` the value starts as `="coin"/` and is trimmed at both ends to
    // `coin`. Without an equals sign it is empty.
    std::string_view value = body.substr(std::min(body.find('='), body.size()));
    value.remove_prefix(std::min(value.find_first_not_of("=\"' "), value.size()));
    text.remove_prefix(end + 1);
    return Tag{known->second, closes, value.substr(0, value.find_last_not_of("\"' /") + 1)};
}

// Needs a text that is not empty, and takes at least one byte, which is what ends the loop in Set.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    const size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    // Keeps the lead byte's share of the code: for C3 A9 that is 3, and 3 << 6 | 0x29 is E9.
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    size_t taken = 1;
    for (; taken < std::min(length, text.size()) && (text[taken] & 0xc0) == 0x80; ++taken)
        code = code << 6 | (text[taken] & 0x3f);
    text.remove_prefix(taken);
    // A sequence cut short takes just the bytes that belonged to it, so the next character is
    // still read whole.
    return taken == length && (length > 1 || lead < 0x80) ? code : '?';
}

float SizeOf(std::string_view value, float base) {
    // With a base of 20, "+4" gives 24, "-4" gives 16, "150%" gives 30 and "32" gives 32. A
    // percentage is of the base even with a sign. Text that is no number gives the base.
    const bool relative = value.starts_with('+') || value.starts_with('-');
    float number = 0;
    // from_chars does not accept a plus sign.
    const char* first = value.data() + value.starts_with('+');
    if (std::from_chars(first, value.data() + value.size(), number).ec != std::errc() || !std::isfinite(number))
        return base;
    return std::max(value.ends_with('%') ? base * number / 100 : relative ? base + number : number, 0.0f);
}

/// The values of the open tags of one kind.
template <class T>
class Nesting {
public:
    explicit Nesting(T base) : _values{base} {}

    const T& Top() const { return _values[_depth]; }
    void Apply(const Tag& tag, T value) {
        // The base at 0 is never overwritten, and closing with nothing open changes nothing.
        // Beyond seven open tags a new one replaces the seventh.
        if (tag.closes)
            _depth -= _depth > 0;
        else
            _values[_depth = std::min(_depth + 1, _values.size() - 1)] = value;
    }

private:
    std::array<T, 8> _values;
    size_t _depth = 0;
};

} // namespace

void TextLayout::Set(std::string_view text, Font& font, const Options& options) {
    _options = options;
    _capHeight = font.CapHeight();
    _characters.clear();

    Nesting<float> sizes(options.size);
    Nesting<std::string_view> colors({});
    const auto add = [&](char32_t code) {
        const Glyph& glyph = font.GlyphOf(code == '\n' ? ' ' : code);
        // Kerning widens or narrows the character before, but not across a line break or a sprite,
        // which has no glyph.
        if (!_characters.empty() && _characters.back().glyph && _characters.back().code != '\n')
            _characters.back().advance += font.KerningOf(*_characters.back().glyph, glyph) * sizes.Top();
        const float advance = code == '\n' ? 0 : (glyph.advance + options.letterSpacing) * sizes.Top();
        _characters.push_back({code, &glyph, {}, colors.Top(), sizes.Top(), advance});
    };
    while (!text.empty()) {
        const std::optional<Tag> tag = TakeTag(text);
        if (!tag)
            add(TakeCharacter(text));
        else if (tag->kind == Tag::Size)
            sizes.Apply(*tag, SizeOf(tag->value, options.size));
        else if (tag->kind == Tag::Color)
            colors.Apply(*tag, tag->value);
        else if (tag->kind == Tag::Break)
            add('\n');
        else if (tag->kind == Tag::Sprite && !tag->closes)
            _characters.push_back({.sprite = tag->value, .size = sizes.Top(), .advance = sizes.Top() * SpriteSize});
    }
    Wrap(options.wrapWidth);
}

TextLayout::Line TextLayout::BreakLine(size_t begin, float width) const {
    // A word wider than the line overflows it, so that fitting shrinks the text instead of splitting the word.
    std::optional<Line> atSpace;
    // `pen` counts spaces and `inked` stops at the last other character, so spaces at the end of a
    // line do not widen it. With advances of 5 and a width of 20, "ab cd" breaks at the d, and the
    // first line is 10 wide and ends after the space.
    float pen = 0, inked = 0;
    for (size_t i = begin; i < _characters.size(); ++i) {
        const Character& character = _characters[i];
        if (character.code == '\n')
            return {begin, i + 1, inked};
        pen += character.advance;
        if (character.code == ' ') {
            // Spaces that open a line are no place to break, or the line would hold nothing else.
            if (inked > 0)
                atSpace = Line{begin, i + 1, inked};
        } else if (pen > width + 0.01f && atSpace) {
            return *atSpace;
        } else {
            inked = pen;
        }
    }
    return {begin, _characters.size(), inked};
}

void TextLayout::Wrap(float width) {
    _lines.clear();
    _size = {};
    // The lines are all broken before any is placed, because alignment needs the widest. Each
    // takes at least one character, so the loop ends.
    for (size_t begin = 0; begin < _characters.size(); begin = _lines.back().end) {
        _lines.push_back(BreakLine(begin, width));
        _size.x = std::max(_size.x, _lines.back().width);
    }
    for (const Line& line : _lines) {
        const auto characters = std::span(_characters).subspan(line.begin, line.end - line.begin);
        float size = 0;
        // A line break counts towards the height only when it is alone, which gives an empty line
        // its height.
        for (const Character& character : characters)
            if (character.code != '\n' || characters.size() == 1)
                size = std::max(size, character.size);

        // Capitals stand in the middle of their line, which is what the eye takes for centred.
        const float height = size * _options.lineSpacing;
        // With size 20, spacing 1.2 and a cap height of 0.7 the line is 24 high and the first
        // baseline is at -19, so capitals reach from -19 to -5 with 5 free on either side.
        Vec2 pen((_size.x - line.width) * _options.align, -_size.y - (height + size * _capHeight) / 2);
        for (Character& character : characters) {
            character.pen = pen;
            pen.x += character.advance;
        }
        _size.y += height;
    }
}

float TextLayout::FitInto(Vec2 box, bool wrap, float minimum) {
    // Text drawn at half size has twice the room, so a box 100 wide wraps at 200. The result is
    // the largest scale at which the lines so broken fit.
    const auto largestFor = [&](float scale) {
        Wrap(wrap ? box.x / scale : std::numeric_limits<float>::infinity());
        if (_size.x <= 0 || _size.y <= 0)
            return 1.0f;
        // The space above and below the block may stick out of the box.
        const float spare = _options.size * std::max(_options.lineSpacing - 0.9f, 0.0f);
        return std::min(box.x / _size.x, (box.y + spare) / _size.y);
    };
    // A smaller scale also changes the line breaks, so the right one is sought in steps. Without
    // wrapping the breaks stay the same and one measurement is enough.
    float scale = 1;
    while (wrap && largestFor(scale) < scale - 0.001f && scale > minimum)
        scale = std::max(scale - 0.04f, minimum);
    // Wraps once more, so the lines left behind are those of the scale found. `minimum` must not
    // exceed 1, as the clamp needs its bounds in order.
    return std::clamp(largestFor(scale), minimum, scale);
}

std::string TextLayout::WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const std::optional<Tag> tag = TakeTag(text)) {
            if (tag->kind == Tag::Break)
                plain += '\n';
        } else {
            // Going byte by byte keeps UTF-8 whole, since no byte of a longer character equals a
            // bracket.
            plain += text[0];
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace Velkor
