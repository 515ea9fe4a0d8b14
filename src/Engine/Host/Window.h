#pragma once

#include "Engine/Core/Runtime.h"
#include "Engine/Host/GlContext.h"

union SDL_Event;

namespace Velkor {

/// The game on a desktop: a resizable window whose mouse is the finger and whose Escape is the back key.
class Window {
public:
    /// Without a size, it takes the tallest portrait that fits the display. Throws a sentence for the player.
    Window(const std::string& title, std::optional<glm::ivec2> size);

    /// Tells the runtime about the display. Call it before the game starts.
    void Attach(Runtime& runtime, std::string_view iconSvg);

    /// Runs and draws frames until the window is closed, the process is asked to end or the game quits.
    void Run(Runtime& runtime);

private:
    void Handle(const SDL_Event& event, Runtime& runtime);
    void ReportDisplay(Runtime& runtime);
    void SetMinimized(bool minimized, Runtime& runtime);
    Vec2 ToUi(int x, int y) const;

    GlContext _gl;
    bool _hasVsync;
    bool _isMinimized = false;
};

/// "540x960". Nothing when it is not a size that can be drawn.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

/// The folder for a program's saves, as the desktop's conventions have it; empty when there is none.
std::string UserDataFolder(const std::string& program);

/// Hands the address to the system as it stands, and never to a shell.
void OpenBrowser(const std::string& url);

} // namespace Velkor
