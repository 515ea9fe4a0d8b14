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

namespace {

constexpr double FrameBudget = 1.0 / 30;
/// A frame is judged by the mean of a spell of them, so that one long frame, such as a scene's first, counts for
/// little. Raising again needs several calm spells in a row, lest it go up and down.
constexpr int SpellFrames = 30, CalmSpellsToRaise = 8;
/// A spell that misses the target on average steps down: a margin above it would let the renderer settle on a
/// choice that gives 28 or 29 frames a second where a lower one gives more than 30.
constexpr double LongSpell = FrameBudget, CalmSpell = 0.6 * FrameBudget;
/// A hard edge is hardly seen, so it comes a little before frames run long: a rate that hovers about the target would
/// otherwise keep the soft one and miss it every other spell.
constexpr double HardeningSpell = 0.9 * FrameBudget;

int SamplesOf(Multisampling value) {
    switch (value) {
    case Multisampling::Off: return 0;
    case Multisampling::Two: return 2;
    default: return 4;
    }
}

} // namespace

void Renderer::SetMultisampling(Multisampling value) {
    _multisampling = value;
    _samples = SamplesOf(value);
    _softShadows = true;
    _judgedSeconds = 0;
    _judgedFrames = _calmSpells = 0;
}

void Renderer::ReportFrameTime(double seconds) {
    if (_multisampling != Multisampling::Auto || !std::isfinite(seconds))
        return;
    _judgedSeconds += seconds;
    if (++_judgedFrames < SpellFrames)
        return;
    const double mean = std::exchange(_judgedSeconds, 0) / std::exchange(_judgedFrames, 0);
    _calmSpells = mean < CalmSpell ? _calmSpells + 1 : 0;
    if (mean > LongSpell && _samples > 0) {
        _samples = _samples > 2 ? 2 : 0;
        Log::Info("Frames run long: the world is drawn with {} samples a pixel now", _samples);
    } else if (mean > HardeningSpell && _samples == 0 && _softShadows) {
        // A soft edge looks into the sun's map four times for every lit pixel, a hard one once: a tenth of a frame in
        // a software rasteriser, for an edge that is a pixel or two narrower.
        _softShadows = false;
        Log::Info("Frames run long: shadows are drawn with hard edges now");
    } else if (_calmSpells >= CalmSpellsToRaise && (_samples < 4 || !_softShadows)) {
        // Back up the way it came down.
        if (_softShadows)
            _samples = _samples > 0 ? 4 : 2;
        _softShadows = true;
        _calmSpells = 0;
    }
}

void Renderer::DrawGame() {
    const Screen& screen = Runtime::Get<Screen>();
    Gl::Compositor& compositor = Compositor();
    stats = {};
    compositor.Begin(screen, _samples);

    _camerasInOrder.clear();
    for (Camera* camera : _cameras)
        _camerasInOrder.insert(std::ranges::upper_bound(_camerasInOrder, camera->depth, {}, &Camera::depth), camera);
    for (const Camera* camera : _camerasInOrder) {
        Gl::WorldPainter::Shot shot{LightingFor(*camera), _fog};
        if (!_softShadows)
            shot.lighting.softness = 0;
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
