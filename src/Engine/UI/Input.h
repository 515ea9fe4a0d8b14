#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Runtime.h"
#include "Engine/UI/PointerRouter.h"

namespace Velkor {

/// The one finger, the wheel and the back key. Points are in UI units.
class Input : public System {
public:
    Input();
    static Input& Current();

    /// What the host reports takes effect at the start of the next frame.
    void PointerDown(Vec2 point) { _reports.push_back({Report::Down, point}); }
    void PointerMove(Vec2 point) { _reports.push_back({Report::Move, point}); }
    void PointerUp(Vec2 point) { _reports.push_back({Report::Up, point}); }
    /// `notches` are positive away from the player.
    void ScrollWheel(Vec2 point, float notches) { _reports.push_back({Report::Wheel, point, notches}); }
    void PressBack() { _reports.push_back({Report::Back}); }

    bool IsDown() const { return _down; }
    /// These hold for one frame. A quick tap goes down and up in the same one.
    bool WentDown() const { return _frame.wentDown; }
    bool WentUp() const { return _frame.wentUp; }
    /// How far the finger moved in this frame while it was down.
    Vec2 Delta() const { return _frame.delta; }
    float Wheel() const { return _frame.wheel; }

    Vec2 Position() const { return _position; }
    /// Whether the interface takes a touch where the finger is. In the frame of a press or release it tells what the
    /// finger met, even if that has gone since.
    bool IsOverUI() const;

    Event<> OnBack;
    /// While `modal` runs, the back key goes to it alone. Of several, the last that asked gets it.
    void CaptureBack(Component& modal, std::function<void()> handler);
    /// When nothing captures the back key and nobody hears `OnBack`, it goes to the last running closer that asked:
    /// the topmost popup or page, which closes as a dialog does. One that answers false passes it to the one below.
    void OfferBack(Component& closer, std::function<bool()> handler);
    void WithdrawBack(const Component& closer);

private:
    struct Report {
        enum { Down, Move, Up, Wheel, Back } kind;
        Vec2 point;
        float notches = 0;
    };
    struct Frame {
        bool wentDown = false, wentUp = false, metUI = false;
        Vec2 delta;
        float wheel = 0;
    };

    void BeginFrame();
    void GoBack();
    void Apply(const Report& report);
    void MoveTo(Vec2 point);

    std::vector<Report> _reports;
    std::vector<std::pair<Ref<Component>, Callback<>>> _backCaptures;
    std::vector<std::pair<Ref<Component>, std::function<bool()>>> _backClosers;
    Frame _frame;
    Vec2 _position, _pressPosition;
    bool _down = false;
    PointerRouter _router;
};

} // namespace Velkor
