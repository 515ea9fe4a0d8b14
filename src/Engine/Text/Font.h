#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Text/Kerning.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Velkor {

/// Lengths are in ems, from the pen on the baseline.
struct Glyph {
    uint32_t index = 0;
    float advance = 0;
    Rect bounds;

    bool IsBlank() const { return bounds.min == bounds.max; }
};

/// Distances to a glyph's edge, from which it is drawn sharp at any size and with any outline.
struct GlyphField {
    static constexpr float TexelsPerEm = 64;
    /// The distances, in texels, that 0 and 255 stand for.
    static constexpr float Outside = 14, Inside = 4;

    /// What the texels cover, in ems.
    Rect bounds;
    int width = 0, height = 0;
    /// Top row first.
    std::vector<uint8_t> texels;
};

/// A typeface. Glyphs are read when first asked for; one without a file measures plausibly and draws nothing.
class Font {
public:
    explicit Font(const std::string& file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool IsLoaded() const { return _face != nullptr; }
    float CapHeight() const { return _capHeight; }

    /// A character that the face lacks gives its question mark.
    const Glyph& GlyphOf(char32_t character);
    const GlyphField& FieldOf(const Glyph& glyph);
    /// What is added to the advance of the first, in ems.
    float KerningOf(const Glyph& first, const Glyph& second);

private:
    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    Kerning _kerning;
    float _capHeight = 0.7f;
    std::unordered_map<char32_t, Glyph> _glyphs;
    /// Into `_glyphs`, whose entries stay where they are: most text is of these.
    std::array<const Glyph*, 128> _ascii{};
    std::unordered_map<uint32_t, GlyphField> _fields;
};

} // namespace Velkor
