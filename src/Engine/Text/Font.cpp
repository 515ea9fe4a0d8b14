/*
 * Measures glyphs and draws their distance fields from a FreeType face, each on first request and
 * then from a map. GlyphOf finds the index, advance and bounds in ems; FieldOf takes such a glyph,
 * turns its outline into straight edges with Contours and samples the distance at each texel. Both
 * load into the face's one glyph slot, so an outline has to be used before the next load.
 */
#include "Engine/Text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

namespace Velkor {
namespace {

/// A glyph's contours as straight edges, in texels.
class Contours {
public:
    Contours(FT_Outline& outline, float scale) : _scale(scale) {
        using Point = const FT_Vector*;
        // FreeType takes plain function pointers, so the lambdas capture nothing and get the
        // object through `self`. Returning 0 lets the walk go on.
        const FT_Outline_Funcs walker{
            .move_to = [](Point to, void* self) { return static_cast<Contours*>(self)->MoveTo(to); },
            .line_to = [](Point to, void* self) { return static_cast<Contours*>(self)->CurveTo({to}); },
            .conic_to = [](Point a, Point to, void* self) { return static_cast<Contours*>(self)->CurveTo({a, to}); },
            .cubic_to = [](Point a, Point b, Point to,
                           void* self) { return static_cast<Contours*>(self)->CurveTo({a, b, to}); }};
        FT_Outline_Decompose(&outline, &walker, this);
    }

    /// Positive inside.
    float Distance(Vec2 point) const {
        float nearest = std::numeric_limits<float>::max();
        int winding = 0;
        for (const Edge& edge : _edges) {
            const float x = point.x - edge.x, y = point.y - edge.y;
            const float t = std::clamp((x * edge.dx + y * edge.dy) * edge.inverseSquare, 0.0f, 1.0f);
            const float offX = x - edge.dx * t, offY = y - edge.dy * t;
            nearest = std::min(nearest, offX * offX + offY * offY);
            // Counts edges that cross the point's height to its right. An edge holds one of its
            // ends but not the other, so a corner shared by two edges is not counted twice, and
            // level edges drop out. For the edge from (2, 0) to (2, 4) and the point (0, 1) the
            // product is 32, so the winding rises by one.
            if ((point.y >= edge.y) != (point.y >= edge.endY) && (edge.dx * y - edge.dy * x) * edge.dy > 0)
                winding += edge.dy > 0 ? 1 : -1;
        }
        return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
    }

private:
    // `endY` is the target's own y, not `y + dy`, which rounding could shift away from the start
    // of the next edge.
    struct Edge {
        float x, y, dx, dy, endY, inverseSquare;
    };

    Vec2 Scaled(const FT_Vector* point) const { return Vec2(point->x, point->y) * _scale; }

    int MoveTo(const FT_Vector* to) {
        _pen = Scaled(to);
        return 0;
    }

    int CurveTo(std::initializer_list<const FT_Vector*> controls) {
        std::array<Vec2, 4> points{_pen};
        std::ranges::transform(controls, points.begin() + 1, [this](auto* point) { return Scaled(point); });
        // A line is one step. A curve gives nine points between its ends, each by repeated
        // blending of neighbouring controls, and then its exact end, so that the next edge starts
        // where this one stops.
        const int steps = controls.size() == 1 ? 1 : 10;
        for (int step = 1; step < steps; ++step) {
            auto blend = points;
            for (size_t count = controls.size(); count > 0; --count)
                for (size_t i = 0; i < count; ++i)
                    blend[i] = Lerp(blend[i], blend[i + 1], float(step) / steps);
            LineTo(blend[0]);
        }
        LineTo(points[controls.size()]);
        return 0;
    }

    void LineTo(Vec2 to) {
        // An edge without length would divide by zero here.
        if (const Vec2 delta = to - _pen; delta != Vec2(0))
            _edges.push_back({_pen.x, _pen.y, delta.x, delta.y, to.y, 1 / glm::dot(delta, delta)});
        _pen = to;
    }

    float _scale;
    Vec2 _pen;
    std::vector<Edge> _edges;
};

} // namespace

Font::Font(const std::string& file) {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, file.c_str(), 0, &_face) != 0) {
        _face = nullptr;
        return;
    }
    _capHeight = GlyphOf('H').bounds.max.y;

    FT_ULong length = 0;
    // With a length of 0 FreeType only reports the size. A face without the table leaves it at 0,
    // the second call fails, and the kerning stays empty.
    FT_Load_Sfnt_Table(_face, TTAG_GPOS, 0, nullptr, &length);
    std::vector<uint8_t> table(length);
    if (FT_Load_Sfnt_Table(_face, TTAG_GPOS, 0, table.data(), &length) == 0)
        _kerning = Kerning(std::move(table));
}

float Font::KerningOf(const Glyph& first, const Glyph& second) {
    return _face ? static_cast<float>(_kerning.Between(first.index, second.index)) / _face->units_per_EM : 0;
}

Font::~Font() {
    // This frees the face as well.
    FT_Done_FreeType(_library);
}

const Glyph& Font::GlyphOf(char32_t character) {
    const bool isAscii = character < _ascii.size();
    if (isAscii && _ascii[character])
        return *_ascii[character];
    // These measures stay when there is no face or the glyph cannot be loaded: 0.6 em wide and
    // blank.
    const auto [entry, isNew] = _glyphs.try_emplace(character, Glyph{.advance = 0.6f});
    Glyph& glyph = entry->second;
    if (isAscii)
        _ascii[character] = &glyph;
    if (!isNew || !_face)
        return glyph;

    glyph.index = FT_Get_Char_Index(_face, character);
    if (glyph.index == 0)
        glyph.index = FT_Get_Char_Index(_face, '?');
    if (FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
        const float em = _face->units_per_EM;
        // The bearing gives the top edge, so the height is taken off to reach the lower left
        // corner. All is in font units until divided by the em.
        const Vec2 corner(metrics.horiBearingX, metrics.horiBearingY - metrics.height);
        glyph.advance = metrics.horiAdvance / em;
        glyph.bounds = {corner / em, (corner + Vec2(metrics.width, metrics.height)) / em};
    }
    return glyph;
}

const GlyphField& Font::FieldOf(const Glyph& glyph) {
    // Keyed by glyph and not by character, so all characters shown as the question mark share one
    // field.
    const auto [entry, isNew] = _fields.try_emplace(glyph.index);
    GlyphField& field = entry->second;
    if (!isNew || !_face || FT_Load_Glyph(_face, glyph.index, FT_LOAD_NO_SCALE) != 0)
        return field;

    // Rounded outwards to whole texels: bounds from 0.05 to 0.55 em run from floor(3.2 - 14) = -11
    // to ceil(35.2 + 14) = 50, which is 61 texels.
    const Vec2 low = glm::floor(glyph.bounds.min * GlyphField::TexelsPerEm - GlyphField::Outside);
    const Vec2 high = glm::ceil(glyph.bounds.max * GlyphField::TexelsPerEm + GlyphField::Outside);
    field.bounds = {low / GlyphField::TexelsPerEm, high / GlyphField::TexelsPerEm};
    field.width = int(high.x - low.x);
    field.height = int(high.y - low.y);
    field.texels.reserve(field.width * field.height);

    const Contours contours(_face->glyph->outline, GlyphField::TexelsPerEm / _face->units_per_EM);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Taken at the texel's centre, going down from the top. The outline itself, at
            // distance 0, is stored as 255 * 14 / 18, or 198.
            const float distance = contours.Distance({low.x + x + 0.5f, high.y - y - 0.5f});
            field.texels.push_back(RoundToInt(255 * InverseLerp(-GlyphField::Outside, GlyphField::Inside, distance)));
        }
    }
    return field;
}

} // namespace Velkor
