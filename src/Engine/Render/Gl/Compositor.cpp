#include "Engine/Render/Gl/Compositor.h"

#include "Engine/Render/Picture.h"
#include "Engine/Render/Screen.h"

namespace Velkor::Gl {

namespace {

constexpr int ImageSamples = 4;
constexpr std::pair<Color, Color> Clear{{0, 0, 0, 0}, {0, 0, 0, 0}};

/// Pictures in the world get twice their own size, within these.
constexpr float SmallestTexture = 128, LargestTexture = 1024;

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

void Compositor::Begin(glm::ivec2 viewport, int samples) {
    _painter.DropDeadMeshes();
    if (!_screen || _screen->samples.Size() != viewport || _screen->sampleCount != samples)
        _screen.emplace(viewport, samples);
    _hasWorld = false;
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
    if (_hasWorld)
        _screen->Resolve();
    _screen->canvas.target.Bind();
    if (!_hasWorld) {
        glClearColor(_surround.first.r, _surround.first.g, _surround.first.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void Compositor::Present(GLuint window, const Screen& screen) {
    const glm::ivec2 size = screen.WindowSize(), origin = screen.ViewportOrigin();
    glDisable(GL_SCISSOR_TEST);
    if (size != screen.ViewportSize()) {
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        _painter.DrawGradient(_surround.first, _surround.second);
    }
    _screen->canvas.target.CopyTo(window, origin);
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
