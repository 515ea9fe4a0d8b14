/*
 * Mirrors a timer's ticks into a label while the component is enabled, and remembers the last tick
 * so that a progress image can read it each frame.
 */
#include "Game/Core/TimeTools/TimerView.h"

#include "Engine/UI/UI.h"
#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {

void TimerView::Bind(Timer& timer) {
    if (_timer.Get() == &timer)
        return;
    _timer = &timer;
    Follow();
    // An idle timer raises no ticks, so its last values are shown right away.
    Show({timer.RemainingSeconds(), timer.Progress01()});
}

void TimerView::Render(int remainingSeconds, float) {
    // `FormatEpoch` gives "60s" for exactly a minute, but "1m 1s" for 61.
    if (label)
        label->SetText(remainingSeconds == 60 ? "1m 0s" : TimeUtils::FormatEpoch(std::max(remainingSeconds, 0)));
}

void TimerView::Follow() {
    _subscription.Reset();
    if (_timer && IsRunning())
        _timer->Tick.Subscribe(_subscription, [this](TickInfo tick) { Show(tick); });
}

void TimerView::Show(TickInfo tick) {
    _shown = tick;
    Render(tick.RemainingSeconds, tick.Progress01);
}

void TimerProgressView::Tick() {
    fill->SetFillAmount(Progress01());
}

REGISTER_COMPONENT(TimerView)
REGISTER_COMPONENT(TimerProgressView)

} // namespace Velkor
