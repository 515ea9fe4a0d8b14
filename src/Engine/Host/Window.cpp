/*
 * Runs the game in a desktop window. Each turn of the loop handles the waiting events, steps the
 * runtime by the real time that has passed, draws, swaps and sleeps until the next frame is due.
 * Mouse events reach the input in UI units by way of ToUi, while window events refresh the
 * minimised state, the size and the refresh rate.
 */
#include "Engine/Host/Window.h"

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Input.h"

#include <SDL.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <thread>

namespace Velkor {
namespace {

using WallClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The one thing that the signal handler touches, of a type that a handler may write. Run looks at
// it once a turn.
volatile std::sig_atomic_t wasAskedToEnd = 0;

// Called while _gl is being set up, so the signal handlers are in place before the window opens.
GlContext::Options WindowOptions(const std::string& title, std::optional<glm::ivec2> size) {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { wasAskedToEnd = 1; });
    return {.title = title, .size = size.value_or(GlContext::Options().size)};
}

void FitToDisplay(SDL_Window* window) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0)
        return;
    // The height is limited by nine tenths of the usable height, or by the width at 9:16. A usable
    // 1920x1040 gives min(936, 3413) = 936 and a width of 526; 720x1600 gives min(1440, 1280) =
    // 1280 and a width of 720.
    const int height = std::min(usable.h * 9 / 10, usable.w * 16 / 9);
    SDL_SetWindowSize(window, height * 9 / 16, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

} // namespace

// _gl is declared ahead of _hasVsync, so the context is there and current when the swap interval
// is set.
Window::Window(const std::string& title, std::optional<glm::ivec2> size)
    : _gl(WindowOptions(title, size)), _hasVsync(_gl.SetVsync(true)) {
    SDL_SetWindowMinimumSize(_gl.Window(), 180, 320);
    if (!size)
        FitToDisplay(_gl.Window());
}

void Window::Attach(Runtime& runtime, std::string_view iconSvg) {
    constexpr int Side = 128;
    Bitmap icon = Bitmap::FromSvg(iconSvg, {Side, Side});
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it. SDL copies the icon,
    // which is why the surface can be freed straight after.
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Pixels().data(), icon.Size().x, icon.Size().y,
                                                                  32, icon.Size().x * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(_gl.Window(), surface);
        SDL_FreeSurface(surface);
    }
    ReportDisplay(runtime);
}

void Window::Run(Runtime& runtime) {
    for (auto lastFrame = WallClock::now(); !runtime.wantsToQuit && !wasAskedToEnd;) {
        for (SDL_Event event; SDL_PollEvent(&event);)
            Handle(event, runtime);
        // Nothing is stepped or drawn while minimised. The wait ends at an event, which stays
        // queued for the next turn, or after 250 ms, so that a signal is noticed too. lastFrame
        // stays put, so the next step is given the whole gap.
        if (_isMinimized) {
            SDL_WaitEventTimeout(nullptr, 250);
            continue;
        }

        const auto frame = WallClock::now();
        runtime.Step(Seconds(frame - std::exchange(lastFrame, frame)).count());
        // Equal values mean that the two disagree, as one says awake and the other says that the
        // saver may run. SDL is thus called only on a change.
        if (runtime.keepsScreenAwake == static_cast<bool>(SDL_IsScreenSaverEnabled()))
            runtime.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
        Guarded([] { Runtime::Get<Renderer>().Draw(); });
        _gl.Swap();
        Runtime::Get<Renderer>().ReportFrameTime(Seconds(WallClock::now() - frame).count());

        // Vsync paces the display's own rate; the margin keeps the sleep from missing a refresh.
        const double rate = runtime.targetFrameRate > 0 ? runtime.targetFrameRate : runtime.displayRefreshRate;
        // Without the "- 1", a target equal to the display's rate would not count. At 60 on a 60
        // Hz display the sleep ends 13.3 ms after the frame began and the swap waits out the rest;
        // a target of 30 sleeps the full 33.3 ms.
        const bool isPacedByVsync = _hasVsync && rate > runtime.displayRefreshRate - 1;
        std::this_thread::sleep_until(frame + Seconds((isPacedByVsync ? 0.8 : 1) / rate));
    }
}

void Window::Handle(const SDL_Event& event, Runtime& runtime) {
    Input& input = Input::Current();
    switch (event.type) {
    case SDL_QUIT: runtime.wantsToQuit = true; break;
    case SDL_MOUSEMOTION: input.PointerMove(ToUi(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerDown(ToUi(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.PointerUp(ToUi(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL: input.ScrollWheel(ToUi(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
    case SDL_KEYUP:
        // The back key acts when it is let go, as a device's does.
        if (event.key.keysym.sym == SDLK_ESCAPE)
            input.PressBack();
        break;
    case SDL_WINDOWEVENT:
        // Reads the state from the window, whatever the event was; SetMinimized ignores repeats.
        SetMinimized(SDL_GetWindowFlags(_gl.Window()) & SDL_WINDOW_MINIMIZED, runtime);
        ReportDisplay(runtime);
        break;
    default: break;
    }
}

void Window::ReportDisplay(Runtime& runtime) {
    Runtime::Get<Screen>().SetWindowSize(_gl.PixelSize());
    SDL_DisplayMode mode;
    // SDL gives 0 for an unknown rate, and then the earlier value stays.
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_gl.Window()), &mode) == 0 && mode.refresh_rate > 0)
        runtime.displayRefreshRate = mode.refresh_rate;
}

void Window::SetMinimized(bool minimized, Runtime& runtime) {
    if (minimized != std::exchange(_isMinimized, minimized))
        runtime.OnPaused.Raise(minimized);
}

// SDL reports the mouse in window points, but the screen works in pixels. With 540x960 points over
// 1080x1920 pixels, (270, 480) becomes (540, 960) before it is turned into UI units.
Vec2 Window::ToUi(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(_gl.Window(), &points.x, &points.y);
    return Runtime::Get<Screen>().WindowToUi(Vec2(x, y) * Vec2(_gl.PixelSize()) / Vec2(points));
}

std::optional<glm::ivec2> ParseScreenSize(std::string_view text) {
    constexpr int Least = 64;
    constexpr int Most = 8192;
    glm::ivec2 size;
    const char* end = text.data() + text.size();
    const char* cross = std::from_chars(text.data(), end, size.x).ptr;
    // The second number must end the text, so "540x960px" gives nothing. The check against the end
    // comes first, as there is no character to read there.
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.y).ptr != end)
        return std::nullopt;
    // Clamping changes a size with either side out of range, so "32x960" is refused, not
    // corrected.
    return glm::clamp(size, Least, Most) == size ? std::optional(size) : std::nullopt;
}

void OpenBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

std::string UserDataFolder(const std::string& program) {
    // The string belongs to the caller and must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
    return folder ? folder.get() : "";
}

} // namespace Velkor
