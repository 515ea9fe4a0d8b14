/*
 * Draws a frame of interface with OpenGL, one draw call for each batch. New letter pixels go into
 * the atlas first, then the brushes go into a float texture and the vertices and indices into
 * buffers. Each batch then picks its texture and a shader made for its features, which is built on
 * first use and kept.
 */
#include "Engine/Render/UiPainter.h"

#include "Engine/Text/Font.h"

#include <bit>

namespace Velkor {
namespace {

constexpr int TexelsPerBrush = sizeof(UiMesh::Brush) / sizeof(Vec4);
// Brush 18 starts at texel 24 of row 1, as 18 % 16 is 2 and each brush takes 12 texels. The vertex
// shader does the same sum.
constexpr int BrushesPerRow = 16;
// This catches a change of size only. The shader fetches texels by number, so moving a field
// within `Brush` means changing the shader too.
static_assert(sizeof(UiMesh::Brush) == 12 * sizeof(Vec4), "The vertex shader reads twelve texels");

// Maps positions from 0 to `screen` onto -1 to 1, with y upward. The vertices of a graphic share a
// brush, so its texels are passed on flat, without interpolation. The nine that only a panel needs
// are fetched in the panel variant alone.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec4 positionUv;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 brushGrow;
uniform vec2 screen;
uniform sampler2D brushes;
out vec4 place, color;
flat out vec4 look, clip, shine;
flat out vec2 featureGrow;
#if PANEL
flat out vec4 box, edges, extras, top, bottom, outline, rim, lip, shadow;
#endif

vec4 Brush(int texel) {
    int brush = int(brushGrow.x);
    return texelFetch(brushes, ivec2(brush % BRUSHES_PER_ROW * 12 + texel, brush / BRUSHES_PER_ROW), 0);
}

void main() {
    gl_Position = vec4(positionUv.xy / screen * 2.0 - 1.0, 0.0, 1.0);
    place = positionUv;
    color = vertexColor;
    look = Brush(0), clip = Brush(1), shine = Brush(2);
    featureGrow = vec2(look.x, brushGrow.y);
#if PANEL
    box = Brush(3), edges = Brush(4), extras = Brush(5);
    top = Brush(6), bottom = Brush(7), outline = Brush(8), rim = Brush(9), lip = Brush(10), shadow = Brush(11);
#endif
})";

// `Box` gives the distance to a rounded rectangle, negative inside, and `Cover` turns a distance
// into coverage: 0.5 on the edge, fading over one pixel. A letter's stored value of 0 to 1 becomes
// a distance from FIELD_OUTSIDE down to minus the inside range, less `grow`. A panel is layered
// from its gradient outward through gleam, rim, lip and outline, over its shadow. Colours are
// premultiplied, so white is `vec3(paint.a)` and the clip scales all four channels. The shine is
// full up to 0.6 from the middle of its band and gone at 1.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform float pixelsPerUnit;
in vec4 place, color;
flat in vec4 look, clip, shine;
flat in vec2 featureGrow;
out vec4 result;

float Box(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Cover(float distance, float sharpness) {
    return clamp(0.5 - distance * sharpness, 0.0, 1.0);
}

#if PANEL
flat in vec4 box, edges, extras, top, bottom, outline, rim, lip, shadow;

float Shape(vec2 p) {
    float notch = (abs(p.x) - box.x + edges.w - abs(p.y) * edges.w / box.y) * 0.8;
    return max(Box(p, box.xy, box.z), edges.w > 0.0 ? notch : -1e6);
}

vec4 Panel(vec2 p, float sharpness) {
    float lipHeight = box.w, outlineWidth = edges.x, rimWidth = edges.y, softness = edges.z;
    float edge = Shape(p) * extras.w;
    float inner = edge + outlineWidth;
    float face = max(edge, Shape(p - vec2(0.0, lipHeight)) * extras.w) + outlineWidth;

    vec4 paint = mix(bottom, top, clamp(0.5 + 0.5 * p.y / box.y, 0.0, 1.0));
    float gleamHalf = min(box.y * 0.14, 9.0), gleamDepth = outlineWidth + rimWidth + gleamHalf * 1.55;
    vec2 gleamSize = vec2(box.x - gleamDepth - box.z * 0.15, gleamHalf);
    float gleam = Cover(Box(p - vec2(0.0, box.y - gleamDepth), gleamSize, gleamHalf), sharpness);
    paint = mix(paint, vec4(1.0), extras.z * gleam);
    paint = mix(rim + paint * (1.0 - rim.a), paint, rimWidth > 0.0 ? Cover(face + rimWidth, sharpness) : 1.0);
    paint = mix(lip, paint, lipHeight > 0.0 ? Cover(face, sharpness) : 1.0);
    paint = mix(outline, paint, outlineWidth > 0.0 ? Cover(inner, sharpness) : 1.0);

    float cover = softness > 0.0 ? smoothstep(0.0, 1.0, -edge / softness) : Cover(edge, sharpness);
    float shade = Cover(Shape(p + vec2(0.0, extras.x)), min(sharpness, 1.0 / max(extras.y, 1e-3)));
    return mix(shadow * shade * shade, paint, cover);
}
#endif

void main() {
    vec2 uv = place.zw;
    float sharpness = inversesqrt(0.5 * (dot(dFdx(uv), dFdx(uv)) + dot(dFdy(uv), dFdy(uv))) + 1e-9);
    vec4 paint = vec4(1.0);
#if PICTURE
    vec4 sampled = textureLod(picture, uv * texel, 0.0);
    float letter = Cover(FIELD_OUTSIDE - sampled.r * FIELD_RANGE - featureGrow.y, sharpness);
    paint = featureGrow.x == 1.0 ? sampled : featureGrow.x == 2.0 ? vec4(letter) : paint;
#endif
#if PANEL
    paint = featureGrow.x == 4.0 ? Panel(uv, sharpness) : paint;
#endif
    paint *= color;

    float luma = dot(paint.rgb, vec3(0.3, 0.55, 0.15));
    paint.rgb = mix(paint.rgb, luma * vec3(0.96, 0.99, 1.13), look.z);
    float band = clamp(2.5 - 2.5 * abs(dot(place.xy, shine.xy) + shine.z), 0.0, 1.0);
    paint.rgb = mix(paint.rgb, vec3(paint.a), min(look.w + band * shine.w * min(luma * 2.5, 1.0), 1.0));
    result = paint * Cover(Box(place.xy - clip.xy, clip.zw, look.y), pixelsPerUnit);
})";

} // namespace

UiPainter::UiPainter() {
    using Vertex = UiMesh::Vertex;
    // Attribute 0 reads `position` and `uv` as one vec4, and attribute 2 reads `brush` and `grow`
    // as one vec2. Each pair must therefore stay side by side in `Vertex`.
    _array.Attach(_vertices, sizeof(Vertex),
                  {{0, 4, offsetof(Vertex, position)},
                   {1, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE},
                   {2, 2, offsetof(Vertex, brush)}});
}

const Gl::Program& UiPainter::ProgramFor(uint8_t features) {
    // A software rasteriser runs every branch for every pixel, so a batch gets a shader without what it lacks.
    const bool picture = features & (UiMesh::Picture | UiMesh::Letter), panel = features & UiMesh::Panel;
    // Pictures and letters share a variant, so there are four: a batch with letters and panels has
    // features 6 and uses program 3.
    std::optional<Gl::Program>& program = _programs[picture + 2 * panel];
    if (!program)
        program.emplace(VertexShader, FragmentShader,
                        fmt::format("#define PICTURE {:d}\n#define PANEL {:d}\n#define BRUSHES_PER_ROW {}\n"
                                    "#define FIELD_OUTSIDE {:.1f}\n#define FIELD_RANGE {:.1f}",
                                    picture, panel, BrushesPerRow, GlyphField::Outside,
                                    GlyphField::Outside + GlyphField::Inside));
    return *program;
}

void UiPainter::UploadBrushes(std::span<const UiMesh::Brush> brushes) {
    // Full rows and the remainder are uploaded apart, so that nothing is read past the end of the
    // span. With 35 brushes, 2 rows and then 3 brushes go into a texture 4 rows high.
    const int rows = static_cast<int>(brushes.size()) / BrushesPerRow, rest = brushes.size() % BrushesPerRow;
    const int width = BrushesPerRow * TexelsPerBrush;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _brushes.Id());
    // The texture has no mipmaps, and GL's default minifying filter would leave it incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // A software driver compiles the shaders again when a texture's height turns to or from a power of two. It always
    // is one, so that a screen with more brushes than the last needs nothing compiled.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, width, static_cast<GLsizei>(std::bit_ceil(rows + 1u)), 0, GL_RGBA,
                 GL_FLOAT, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, GL_RGBA, GL_FLOAT, brushes.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows, rest * TexelsPerBrush, 1, GL_RGBA, GL_FLOAT, brushes.last(rest).data());
}

void UiPainter::Draw(const UiMesh& mesh, Vec2 screen, float pixelsPerUnit) {
    // A new size starts an empty atlas, so the mesh that brings it must also bring patches for the
    // letters it uses.
    if (!_atlas || _atlas->Size().x != mesh.atlasSize)
        _atlas.emplace(glm::ivec2(mesh.atlasSize));
    // Done before the early return, so that patches are not lost in a frame that draws nothing.
    for (const UiMesh::Patch& patch : mesh.patches)
        _atlas->Update(patch.origin, patch.pixels);
    if (mesh.batches.empty())
        return;

    UploadBrushes(mesh.brushes);
    // Bound before the uploads, since GL keeps the index buffer's binding as part of the vertex
    // array.
    _array.Bind();
    _vertices.Upload(mesh.vertices);
    _indices.Upload(mesh.indices);
    // Without a depth test the order of the batches decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor is one because the colours already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    size_t first = 0;
    for (const UiMesh::Batch& batch : mesh.batches) {
        const Gl::Texture& texture = batch.texture ? *batch.texture : *_atlas;
        texture.Bind();
        const Gl::Program& program = ProgramFor(batch.features);
        // Uniforms belong to a program, so they are set again for each batch, after the program is
        // in use.
        program.Use();
        program.Set("screen", screen);
        program.Set("pixelsPerUnit", pixelsPerUnit);
        // Turns texture coordinates given in texels into the 0 to 1 that sampling takes.
        program.Set("texel", 1.0f / Vec2(texture.Size()));
        program.Set("brushes", 1);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(uint32_t)));
        // Counted in indices and turned into bytes above: after a batch of 6, the next one starts
        // at byte 24.
        first += batch.indexCount;
    }
    // Left bound, the array would take on the next index buffer that other code binds.
    glBindVertexArray(0);
}

} // namespace Velkor
