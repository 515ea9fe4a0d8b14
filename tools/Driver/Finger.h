#pragma once

#include "Driver/Playthrough.h"
#include "Engine/UI/Inspection.h"

namespace Velkor {

/// Touches the game through its real input. Points are fractions of the screen from its top left corner.
class Finger {
public:
    explicit Finger(Playthrough& game) : _game(game) {}

    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Tap(const VisibleControl& control) { Tap(PointOf(control)); }
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Scroll(Vec2 point, float notches);
    void Back();

    /// The frontmost that can be reached now, and of those an enabled one first.
    std::optional<VisibleControl> Named(std::string_view name) const;
    std::optional<VisibleControl> Saying(std::string_view text) const;
    /// The same, but one that a popup is still bringing in is waited for, a second at most, as a player waits for it
    /// to stand still before tapping it.
    std::optional<VisibleControl> NamedWhenStill(std::string_view name);
    std::optional<VisibleControl> SayingWhenStill(std::string_view text);

    static Vec2 PointOf(Vec2 uiPoint);
    static Vec2 PointOf(const VisibleControl& control) { return PointOf(control.center); }

private:
    Vec2 ToUi(Vec2 point) const;
    using Matcher = std::function<bool(const VisibleControl&)>;
    std::optional<VisibleControl> Best(const Matcher& matches) const;
    std::optional<VisibleControl> BestWhenStill(const Matcher& matches);

    Playthrough& _game;
    Vec2 _point;
};

} // namespace Velkor
