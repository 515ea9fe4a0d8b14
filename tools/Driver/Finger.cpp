/*
 * Plays the part of a player's finger: it turns points given as fractions of the window into input
 * events and steps the game one frame after each event, so that one is handled before the next
 * arrives. The position of the last event is kept in _point. The lookups below pick the control to
 * touch, at once or after waiting for it to come to rest.
 */
#include "Driver/Finger.h"

#include "Driver/Sight.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Input.h"

namespace Velkor {

Vec2 Finger::ToUi(Vec2 point) const {
    _game.Game();
    const Screen& screen = Runtime::Get<Screen>();
    // In a window of 540x960 the point (0.5, 0.5) becomes pixel (270, 480) before it is converted
    // to UI units. PointOf goes the opposite way.
    return screen.WindowToUi(point * Vec2(screen.WindowSize()));
}

Vec2 Finger::PointOf(Vec2 uiPoint) {
    const Screen& screen = Runtime::Get<Screen>();
    return screen.UiToWindow(uiPoint) / Vec2(screen.WindowSize());
}

void Finger::Press(Vec2 point) {
    _point = ToUi(point);
    Input::Current().PointerDown(_point);
    _game.Step();
}

void Finger::Move(Vec2 point) {
    _point = ToUi(point);
    Input::Current().PointerMove(_point);
    _game.Step();
}

void Finger::Release() {
    _game.Game();
    // Lifts where the last press, move or scroll left the finger, since a release has no point of
    // its own.
    Input::Current().PointerUp(_point);
    _game.Step();
}

void Finger::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Finger::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    // At least one move is made, so a drag of 0 seconds still reaches its end. Half a second gives
    // 30 moves, the last exactly on the target.
    const int frames = std::max(RoundToInt(seconds * 60), 1);
    for (int frame = 1; frame <= frames; ++frame)
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

void Finger::Scroll(Vec2 point, float notches) {
    _point = ToUi(point);
    Input::Current().ScrollWheel(_point, notches);
    _game.Step();
}

void Finger::Back() {
    _game.Game();
    Input::Current().PressBack();
    _game.Step();
}

std::optional<VisibleControl> Finger::Named(std::string_view name) const {
    return Best([&](const VisibleControl& control) { return control.name == name; });
}

std::optional<VisibleControl> Finger::Saying(std::string_view text) const {
    return Best([&](const VisibleControl& control) { return control.text.find(text) != std::string::npos; });
}

std::optional<VisibleControl> Finger::NamedWhenStill(std::string_view name) {
    return BestWhenStill([&](const VisibleControl& control) { return control.name == name; });
}

std::optional<VisibleControl> Finger::SayingWhenStill(std::string_view text) {
    return BestWhenStill([&](const VisibleControl& control) { return control.text.find(text) != std::string::npos; });
}

// Waits only while a matching control is still arriving; if there is none, it gives up without
// spending a frame. The search after the loop looks at the result of the sixtieth step.
std::optional<VisibleControl> Finger::BestWhenStill(const Matcher& matches) {
    constexpr int LongestEntrance = 60;
    for (int frame = 0; frame < LongestEntrance; ++frame) {
        if (std::optional<VisibleControl> found = Best(matches))
            return found;
        const auto isComing = [&](const VisibleControl& control) {
            return matches(control) && Sight::IsArriving(control);
        };
        if (std::ranges::none_of(ReachableControls(), isComing))
            return {};
        _game.Step();
    }
    return Best(matches);
}

std::optional<VisibleControl> Finger::Best(const Matcher& matches) const {
    _game.Game();
    std::optional<VisibleControl> best;
    for (const VisibleControl& control : Sight::Controls())
        if (matches(control) && (!best || control.enabled >= best->enabled))
            best = control;
    return best;
}

} // namespace Velkor
