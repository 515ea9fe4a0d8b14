#include "Engine/Render/Renderer.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Gl/Compositor.h"
#include "Engine/Render/Screen.h"

namespace Velkor {

namespace {

void RequireGlobal(bool known, std::string_view name) {
    if (!known)
        throw std::invalid_argument(fmt::format("There is no global value of that kind named {}", name));
}

} // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Add(Drawable& drawable) {
    drawable._index = _drawables.size();
    _drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
    _drawables.back()->_index = drawable._index;
    _drawables[drawable._index] = _drawables.back();
    _drawables.pop_back();
}

void Renderer::SetGlobal(std::string_view name, Vec4 value) {
    RequireGlobal(name == "_LevelFogColor" || name == "_LevelFogParams", name);
    (name == "_LevelFogColor" ? _fog.color : _fog.params) = value;
}

void Renderer::SetGlobal(std::string_view name, const Mat4& value) {
    RequireGlobal(name == "_LevelFogWorldToLocal", name);
    _fog.worldToLocal = value;
}

void Renderer::SetGlobal(std::string_view name, const Asset<Picture>& value) {
    RequireGlobal(name == "_LevelFogTex", name);
    _fog.texture = value ? &*value : nullptr;
}

Gl::Compositor& Renderer::Compositor() {
    if (!_compositor)
        _compositor = std::make_unique<Gl::Compositor>(stats);
    return *_compositor;
}

const Gl::Texture* Renderer::TextureOf(const RenderImage& image) const {
    return _compositor ? _compositor->TextureOf(image) : nullptr;
}

Bitmap Renderer::Photograph(DrawList& list, const Lighting& lighting, glm::ivec2 size) {
    return Compositor().Photograph(list, lighting, size);
}

DrawList& Renderer::Gather(const Camera& camera) {
    _list.Begin(camera.CurrentView());
    for (const Drawable* drawable : _drawables)
        if (camera.layers.Overlaps(drawable->Object().Layer()))
            Guarded([&] { drawable->Submit(_list); });
    return _list;
}

Lighting Renderer::LightingFor(const Camera& camera) const {
    const auto sun = std::find_if(_suns.rbegin(), _suns.rend(),
                                  [&](const Sun* one) { return camera.layers.Overlaps(one->Object().Layer()); });
    return sun != _suns.rend() ? (*sun)->CurrentLighting() : Lighting();
}

void Renderer::DrawGame() {
    const Screen& screen = Runtime::Get<Screen>();
    Gl::Compositor& compositor = Compositor();
    stats = {};
    compositor.Begin(screen.ViewportSize());

    _camerasInOrder.clear();
    for (Camera* camera : _cameras)
        _camerasInOrder.insert(std::ranges::upper_bound(_camerasInOrder, camera->depth, {}, &Camera::depth), camera);
    for (const Camera* camera : _camerasInOrder) {
        Gl::WorldPainter::Shot shot{LightingFor(*camera), _fog};
        if (camera->background.a > 0 || camera->backgroundTop)
            shot.bottomAndTop = {camera->background, camera->backgroundTop.value_or(camera->background)};
        if (camera->target)
            compositor.DrawImage(Gather(*camera), shot, *camera->target, screen.PixelsPerUnit());
        else
            compositor.DrawWorld(Gather(*camera), shot);
    }

    compositor.BeginOverlay();
    OnOverlay.Raise();
}

void Renderer::Draw() {
    DrawGame();
    Compositor().Present(0, Runtime::Get<Screen>());
}

Bitmap Renderer::Capture() {
    DrawGame();
    return Compositor().Capture(Runtime::Get<Screen>());
}

} // namespace Velkor
