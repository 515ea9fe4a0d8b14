#pragma once

#include "Engine/Text/Font.h"

namespace Velkor {

/// Rich text set in lines. It understands `<size=24>` (also `80%` and `+10`), `<color=gold>`, `<sprite=Gold>`, their
/// closing tags, which may be left out, and `<br>`. Anything else between angle brackets is plain text.
/// It keeps its buffers, so setting text again allocates nothing.
class TextLayout {
public:
    struct Options {
        float size = 40;
        /// Between baselines, and between letters, in ems.
        float lineSpacing = 1.12f, letterSpacing = 0;
        /// Lines break at spaces to stay within it.
        float wrapWidth = std::numeric_limits<float>::infinity();
        /// From 0, flush left, to 1, flush right.
        float align = 0.5f;
    };

    struct Character {
        char32_t code = 0;
        /// Null for a sprite.
        const Glyph* glyph = nullptr;
        /// As their tags name them; they point into the text.
        std::string_view sprite, color;
        float size = 0, advance = 0;
        /// On the baseline, from the top left corner of the block, y up.
        Vec2 pen;

        bool IsVisible() const { return !glyph || (code != ' ' && code != '\n'); }
    };

    /// The side of an inline sprite, in ems.
    static constexpr float SpriteSize = 1.2f;

    /// `text` must outlive the layout's use.
    void Set(std::string_view text, Font& font, const Options& options);
    /// Breaks the lines again for another width.
    void Wrap(float width);
    /// Wraps for, and returns, the largest scale from `minimum` to 1 at which the text stays within `box`.
    float FitInto(Vec2 box, bool wrap, float minimum);

    std::span<const Character> Characters() const { return _characters; }
    Vec2 Size() const { return _size; }
    int LineCount() const { return static_cast<int>(_lines.size()); }

    static std::string WithoutTags(std::string_view text);

private:
    struct Line {
        size_t begin, end;
        float width;
    };

    Line BreakLine(size_t begin, float width) const;

    Options _options;
    float _capHeight = 0;
    std::vector<Character> _characters;
    std::vector<Line> _lines;
    Vec2 _size;
};

} // namespace Velkor
