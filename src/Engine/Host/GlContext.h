#pragma once

#include "Engine/Core/Standard.h"

struct SDL_Window;

namespace Velkor {

/// An OpenGL ES 3.0 context with its window. It must outlive every runtime that draws with it.
class GlContext {
public:
    struct Options {
        std::string title;
        glm::ivec2 size{540, 960};
        /// Draws without a window, and so without a display.
        bool offscreen = false;
    };

    /// Makes the context current. Throws a `std::runtime_error` whose text is one sentence for the player.
    explicit GlContext(const Options& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* Window() const { return _window; }
    /// Larger than the window's size on a high-DPI display.
    glm::ivec2 PixelSize() const;
    void MakeCurrent();
    /// False when the driver refuses.
    bool SetVsync(bool on);
    void Swap();

private:
    void Close();
    [[noreturn]] void Fail(std::string_view what);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Velkor
