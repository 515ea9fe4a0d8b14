#pragma once

#include "Engine/Render/Gl/WorldPainter.h"

namespace Velkor {
class Screen;
struct RenderImage;
} // namespace Velkor

namespace Velkor::Gl {

/// The targets that a frame passes through: the world is drawn multisampled, the overlay over its resolved pixels, and
/// the result is set in the window.
class Compositor {
public:
    explicit Compositor(RenderStats& stats);

    /// `samples` are those of the screen's world; pictures of cameras keep four.
    void Begin(const Screen& screen, int samples);
    void DrawWorld(DrawList& list, WorldPainter::Shot shot);
    void DrawImage(DrawList& list, WorldPainter::Shot shot, const RenderImage& image, float pixelsPerUnit);
    void BeginOverlay();
    void Present(GLuint window, const Screen& screen);
    Bitmap Capture(const Screen& screen);

    Bitmap Photograph(DrawList& list, const Lighting& lighting, glm::ivec2 size);
    const Texture* TextureOf(const RenderImage& image) const;

private:
    /// A texture that can be drawn into.
    struct Canvas {
        explicit Canvas(glm::ivec2 size) : texture(size), target(texture) {}

        Texture texture;
        Framebuffer target;
    };

    struct Stage {
        Stage(glm::ivec2 size, int samples);
        void Resolve() const { samples.CopyTo(canvas.target.Id()); }

        Framebuffer samples;
        Canvas canvas;
        int sampleCount;
    };

    void Paint(DrawList& list, const WorldPainter::Shot& shot, const Stage& stage);
    /// Keeps a blurred copy of the frame, for the sides of a window that is wider than the game.
    void KeepSurround(const Canvas& frame);
    const Texture& TextureOf(const Picture& picture);

    WorldPainter _painter;
    std::optional<Stage> _screen;
    std::unordered_map<const RenderImage*, std::optional<Stage>> _images;
    std::unordered_map<const Picture*, Texture> _pictures;
    std::pair<Color, Color> _surround;
    /// The frame reduced in two steps, which blurs it.
    std::optional<Canvas> _surroundHalf, _surroundSmall, _surroundEdges;
    bool _hasWorld = false, _hasSurround = false, _isFramed = false;
};

} // namespace Velkor::Gl
