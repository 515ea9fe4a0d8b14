/*
 * Opens a window with an OpenGL ES 3.0 context through SDL, or a hidden one on the offscreen
 * driver, and takes both down again. The constructor goes from hints to video, attributes, window
 * and context, because each step reads what the earlier ones set. A constructor that throws gets
 * no destructor call, so a failure after video has started closes what is open before it throws.
 */
#include "Engine/Host/GlContext.h"

#include <SDL.h>

namespace Velkor {

GlContext::GlContext(const Options& options) {
    // Has to come before SDL starts, which would otherwise put in its own handlers for SIGINT and
    // SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to draw on ({}).", SDL_GetError()));

    // With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also looks at the environment, so a driver that was asked for by name is let
    // through.
    if (!options.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        Close();
        throw std::runtime_error("There is no display to open a window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The renderer has its own depth and samples; the window only receives the finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 kind = options.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, SDL_WINDOW_OPENGL | kind);
    if (!_window)
        Fail("A window with OpenGL ES 3.0 could not be opened");
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        Fail("The graphics driver does not offer OpenGL ES 3.0");
}

GlContext::~GlContext() {
    Close();
}

glm::ivec2 GlContext::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void GlContext::MakeCurrent() {
    SDL_GL_MakeCurrent(_window, _context);
}

bool GlContext::SetVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void GlContext::Swap() {
    SDL_GL_SwapWindow(_window);
}

// Also serves a half-finished constructor, hence the null checks. It leaves the pointers set, so
// it may run only once.
void GlContext::Close() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::Fail(std::string_view what) {
    // Put together before Close, whose own SDL calls could replace the error text.
    const std::string sentence = fmt::format("{} ({}).", what, SDL_GetError());
    Close();
    throw std::runtime_error(sentence);
}

} // namespace Velkor
