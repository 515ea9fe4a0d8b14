#include "Engine/Render/Gl/Compositor.h"

#include "Engine/Render/Picture.h"
#include "Engine/Render/Screen.h"

namespace Velkor::Gl {

namespace {

constexpr int ImageSamples = 4;
constexpr std::pair<Color, Color> Clear{{0, 0, 0, 0}, {0, 0, 0, 0}};

/// Pictures in the world get twice their own size, within these.
constexpr float SmallestTexture = 128, LargestTexture = 1024;
/// How much smaller each step of the surround's blur is than the one before.
constexpr int SurroundReductions[] = {6, 6};
/// Along each edge of a frame without a world.
constexpr int EdgeSteps = 10;

/// Rectangles are left, bottom, right and top, in pixels.
void Blit(GLuint from, glm::ivec4 fromRect, GLuint to, glm::ivec4 toRect) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(fromRect.x, fromRect.y, fromRect.z, fromRect.w, toRect.x, toRect.y, toRect.z, toRect.w,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

void Blit(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toSize) {
    Blit(from, {0, 0, fromSize}, to, {0, 0, toSize});
}

} // namespace

Compositor::Stage::Stage(glm::ivec2 size, int samples) : samples(size, samples), canvas(size), sampleCount(samples) {}

Compositor::Compositor(RenderStats& stats)
    : _painter([this](const Picture& picture) -> const Texture& { return TextureOf(picture); }, stats),
      _surround(ParseColor("ink-dark"), ParseColor("night-dark")) {}

const Texture& Compositor::TextureOf(const Picture& picture) {
    if (const auto found = _pictures.find(&picture); found != _pictures.end())
        return found->second;
    const float side = std::max(picture.Size().x, picture.Size().y);
    const Vec2 size = picture.Size() * (std::clamp(2 * side, SmallestTexture, LargestTexture) / side);
    Texture texture = Texture::Mipmapped(picture.Rasterize(glm::ceil(size)));
    texture.Set(GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    texture.Set(GL_TEXTURE_WRAP_S, GL_REPEAT);
    texture.Set(GL_TEXTURE_WRAP_T, GL_REPEAT);
    return _pictures.emplace(&picture, std::move(texture)).first->second;
}

const Texture* Compositor::TextureOf(const RenderImage& image) const {
    const auto found = _images.find(&image);
    return found != _images.end() && found->second ? &found->second->canvas.texture : nullptr;
}

void Compositor::Paint(DrawList& list, const WorldPainter::Shot& shot, const Stage& stage) {
    // Making a texture disturbs what is bound, and a portrait needs the painter itself.
    for (const DrawList::Batch* batch : list.Sorted())
        if (batch->key.pass.texture)
            TextureOf(*batch->key.pass.texture);
    if (shot.fog.texture)
        TextureOf(*shot.fog.texture);
    _painter.Draw(list, shot, stage.samples);
}

void Compositor::Begin(const Screen& screen, int samples) {
    const glm::ivec2 viewport = screen.ViewportSize();
    // Now, and not as the last frame was shown: the first frame in a wider window keeps its surround before the
    // interface, too.
    _isFramed = screen.WindowSize() != viewport;
    _painter.DropDeadMeshes();
    if (!_screen || _screen->samples.Size() != viewport || _screen->sampleCount != samples)
        _screen.emplace(viewport, samples);
    _hasWorld = _hasSurround = false;
}

void Compositor::DrawWorld(DrawList& list, WorldPainter::Shot shot) {
    if (!std::exchange(_hasWorld, true) && !shot.bottomAndTop)
        shot.bottomAndTop = {_surround.first, _surround.first};
    Paint(list, shot, *_screen);
}

void Compositor::DrawImage(DrawList& list, WorldPainter::Shot shot, const RenderImage& image, float pixelsPerUnit) {
    const glm::ivec2 size = glm::max(glm::round(image.size * pixelsPerUnit), 1.0f);
    std::optional<Stage>& stage = _images[&image];
    if (!stage || stage->samples.Size() != size)
        stage.emplace(size, ImageSamples);
    shot.bottomAndTop = shot.bottomAndTop.value_or(Clear);
    shot.flipped = true;
    Paint(list, shot, *stage);
    stage->Resolve();
}

void Compositor::BeginOverlay() {
    if (_hasWorld) {
        _screen->Resolve();
        // The world alone: the interface would smear its buttons into the sides.
        if (_isFramed)
            KeepSurround(_screen->canvas);
    }
    _screen->canvas.target.Bind();
    if (!_hasWorld) {
        glClearColor(_surround.first.r, _surround.first.g, _surround.first.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Compositor::Present(GLuint window, const Screen& screen) {
    const glm::ivec2 size = screen.WindowSize(), origin = screen.ViewportOrigin();
    glDisable(GL_SCISSOR_TEST);
    _isFramed = size != screen.ViewportSize();
    if (_isFramed) {
        // The scene's own colours go on beyond the frame, stretched so that its sky and its ground stay level. Without
        // a world, only the frame's outermost colours go on, which keeps its buttons out of the margins.
        if (!_hasSurround)
            KeepSurround(_screen->canvas);
        glDisable(GL_DEPTH_TEST);
        const GLuint blurred = _surroundSmall->target.Id();
        const glm::ivec2 small = _surroundSmall->texture.Size(), end = origin + screen.ViewportSize();
        if (_hasWorld) {
            Blit(blurred, small, window, size);
        } else {
            // Its two outermost lines, each smoothed along its length to a few steps.
            const bool isWide = origin.x > 0;
            const glm::ivec2 edges = isWide ? glm::ivec2(2, EdgeSteps) : glm::ivec2(EdgeSteps, 2);
            if (!_surroundEdges || _surroundEdges->texture.Size() != edges)
                _surroundEdges.emplace(edges);
            const GLuint smooth = _surroundEdges->target.Id();
            if (isWide) {
                Blit(blurred, {0, 0, 1, small.y}, smooth, {0, 0, 1, edges.y});
                Blit(blurred, {small.x - 1, 0, small.x, small.y}, smooth, {1, 0, 2, edges.y});
                Blit(smooth, {0, 0, 1, edges.y}, window, {0, 0, origin.x, size.y});
                Blit(smooth, {1, 0, 2, edges.y}, window, {end.x, 0, size.x, size.y});
            } else {
                Blit(blurred, {0, 0, small.x, 1}, smooth, {0, 0, edges.x, 1});
                Blit(blurred, {0, small.y - 1, small.x, small.y}, smooth, {0, 1, edges.x, 2});
                Blit(smooth, {0, 0, edges.x, 1}, window, {0, 0, size.x, origin.y});
                Blit(smooth, {0, 1, edges.x, 2}, window, {0, end.y, size.x, size.y});
            }
        }
    }
    _screen->canvas.target.CopyTo(window, origin);
}

void Compositor::KeepSurround(const Canvas& frame) {
    const glm::ivec2 size = frame.texture.Size();
    const glm::ivec2 half = glm::max(size / SurroundReductions[0], 1);
    const glm::ivec2 small = glm::max(half / SurroundReductions[1], 1);
    if (!_surroundHalf || _surroundHalf->texture.Size() != half)
        _surroundHalf.emplace(half);
    if (!_surroundSmall || _surroundSmall->texture.Size() != small)
        _surroundSmall.emplace(small);
    glDisable(GL_SCISSOR_TEST);
    Blit(frame.target.Id(), size, _surroundHalf->target.Id(), half);
    Blit(_surroundHalf->target.Id(), half, _surroundSmall->target.Id(), small);
    frame.target.Bind();
    _hasSurround = true;
}

Bitmap Compositor::Capture(const Screen& screen) {
    const Canvas window(screen.WindowSize());
    Present(window.target.Id(), screen);
    Bitmap bitmap = window.target.Read();
    bitmap.FlipRows();
    for (Bitmap::Pixel& pixel : bitmap.Pixels())
        pixel.a = 255;
    return bitmap;
}

Bitmap Compositor::Photograph(DrawList& list, const Lighting& lighting, glm::ivec2 size) {
    GLint bound = 0;
    glm::ivec4 viewport;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, &viewport.x);
    // What is drawn once and kept is no part of a frame's cost.
    const RenderStats before = _painter.Stats();

    const Stage stage(size, ImageSamples);
    Paint(list, {.lighting = lighting, .bottomAndTop = Clear, .flipped = true}, stage);
    stage.Resolve();
    Bitmap bitmap = stage.canvas.target.Read();

    _painter.Stats() = before;
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    return bitmap;
}

} // namespace Velkor::Gl
