/*
 * Queues what the host reports and applies it at the start of a frame, passing touches and the
 * wheel on to the router. What holds for one frame is gathered in a record that each frame starts
 * empty. The back key takes a way of its own: the last running capture, then `OnBack`, then the
 * closers from the newest down.
 */
#include "Engine/UI/Input.h"

#include "Engine/UI/Canvases.h"

namespace Velkor {

Input::Input() {
    OnPhase(Phase::Input).Subscribe(*this, [this] { BeginFrame(); });
}

Input& Input::Current() {
    return Runtime::Get<Input>();
}

bool Input::IsOverUI() const {
    return _frame.wentDown || _frame.wentUp ? _frame.metUI : Canvases::Current().HitTest(_position).has_value();
}

void Input::BeginFrame() {
    _frame = {};
    // Down, up, down, up in the queue take two frames: the first stops at the second down and
    // leaves it in place.
    while (!_reports.empty()) {
        const Report report = _reports.front();
        // A second tap waits for the next frame, so that it meets what the first one left.
        if (report.kind == Report::Down && _frame.wentUp)
            break;
        // The report is copied and removed before it is applied, since a handler may queue more
        // while it runs.
        _reports.erase(_reports.begin());
        Apply(report);
    }
}

void Input::MoveTo(Vec2 point) {
    const Vec2 delta = point - std::exchange(_position, point);
    if (_down && delta != Vec2()) {
        _frame.delta += delta;
        _router.Move({point, _pressPosition, delta});
    }
}

void Input::CaptureBack(Component& modal, std::function<void()> handler) {
    // Removing the earlier entry lets a modal that asks again become the last, and so the first to
    // be served. Entries of destroyed components go at the same time.
    std::erase_if(_backCaptures, [&](const auto& capture) { return !capture.first || capture.first.Get() == &modal; });
    _backCaptures.emplace_back(modal, Callback<>(modal, std::move(handler)));
}

void Input::OfferBack(Component& closer, std::function<bool()> handler) {
    WithdrawBack(closer);
    _backClosers.emplace_back(closer, std::move(handler));
}

void Input::WithdrawBack(const Component& closer) {
    std::erase_if(_backClosers, [&](const auto& offer) { return !offer.first || offer.first.Get() == &closer; });
}

void Input::GoBack() {
    for (auto capture = _backCaptures.rbegin(); capture != _backCaptures.rend(); ++capture)
        if (capture->first && capture->first->IsRunning())
            return capture->second();
    if (OnBack.HasSubscribers())
        return OnBack.Raise();
    // A closer may withdraw, or open another, as it answers.
    const auto closers = _backClosers;
    // Each closer is checked just before it is asked, as the answer of one above may have stopped
    // it.
    for (auto offer = closers.rbegin(); offer != closers.rend(); ++offer)
        if (offer->first && offer->first->IsRunning() && offer->second())
            return;
}

void Input::Apply(const Report& report) {
    if (report.kind == Report::Back)
        return GoBack();

    // Moving comes first. The jump to a new press is then no drag, because the finger is not down
    // yet, while the last stretch before a release still is one.
    MoveTo(report.point);
    if (report.kind == Report::Down && !_down) {
        _down = _frame.wentDown = true;
        _pressPosition = _position;
        _frame.metUI = _router.Press({_position, _pressPosition});
    } else if (report.kind == Report::Up && _down) {
        _down = false;
        _frame.wentUp = true;
        // A quick tap presses and releases in one frame, so a release that meets nothing must not
        // erase what the press met.
        _frame.metUI |= _router.Release({_position, _pressPosition});
    } else if (report.kind == Report::Wheel) {
        _frame.wheel += report.notches;
        _router.Scroll(_position, report.notches);
    }
}

} // namespace Velkor
