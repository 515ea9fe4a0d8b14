#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Lighting.h"
#include "Engine/Render/Picture.h"

namespace Velkor {

class Camera;
class Drawable;
class Sun;

namespace Gl {
class Compositor;
class Texture;
} // namespace Gl

/// How smooth the world's edges are. `Auto` begins at four samples a pixel, goes down a step while frames run longer
/// than a thirtieth of a second, and back up once they have long run far shorter; below none, its last step gives the
/// shadows hard edges.
enum class Multisampling { Auto, Off, Two, Four };

/// Draws the frame. It touches no GL before it first draws; from then on the context must be current whenever it
/// draws, and when the runtime ends.
class Renderer : public System {
public:
    Renderer();
    ~Renderer() override;

    /// Draws every camera and the overlay into the window; the host then swaps.
    void Draw();
    /// Draws likewise, and gives the whole window's pixels instead.
    Bitmap Capture();
    /// Of the last frame drawn. The overlay adds its own.
    RenderStats stats;

    void SetMultisampling(Multisampling value);
    /// Those that the world is drawn with now: 0, 2 or 4 a pixel.
    int Samples() const { return _samples; }
    /// False while `Auto` has gone below no samples, and draws every shadow with a hard edge.
    bool SoftShadows() const { return _softShadows; }
    /// What a whole frame took, its drawing included, for `Multisampling::Auto` to follow.
    void ReportFrameTime(double seconds);

    /// After the cameras, with the game's part of the window bound as the target and the viewport.
    Event<> OnOverlay;

    /// The values of `LevelFog`: "_LevelFogColor", "_LevelFogParams", "_LevelFogWorldToLocal" and "_LevelFogTex".
    /// An unknown name throws.
    void SetGlobal(std::string_view name, Vec4 value);
    void SetGlobal(std::string_view name, const Mat4& value);
    void SetGlobal(std::string_view name, const Asset<Picture>& value);
    const LevelFog& Fog() const { return _fog; }

    /// What its camera last drew; null until one has.
    const Gl::Texture* TextureOf(const RenderImage& image) const;
    /// Draws a list of the caller's own on a clear background; premultiplied. The bound target stays as it is.
    Bitmap Photograph(DrawList& list, const Lighting& lighting, glm::ivec2 size);
    /// What that camera sees now, until the next call. It needs no GL.
    DrawList& Gather(const Camera& camera);

private:
    friend Camera;
    friend Drawable;
    friend Sun;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    Gl::Compositor& Compositor();
    Lighting LightingFor(const Camera& camera) const;
    void DrawGame();

    std::vector<Drawable*> _drawables;
    std::vector<Camera*> _cameras, _camerasInOrder;
    std::vector<Sun*> _suns;
    LevelFog _fog;
    DrawList _list;
    Multisampling _multisampling = Multisampling::Auto;
    int _samples = 4;
    bool _softShadows = true;
    /// Of the frames that `Auto` is judging now.
    double _judgedSeconds = 0;
    int _judgedFrames = 0, _calmSpells = 0;
    std::unique_ptr<Gl::Compositor> _compositor;
};

} // namespace Velkor
