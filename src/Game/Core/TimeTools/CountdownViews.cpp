/*
 * Turns the distance between a stored end time and the wall clock into label text on each tick.
 * The subclass's format returns nothing once the countdown is over, which clears the end time and
 * raises the callback a single time.
 */
#include "Game/Core/TimeTools/CountdownViews.h"

#include "Engine/UI/UI.h"
#include "Game/Core/TimeTools/TimeUtils.h"

namespace Velkor {
namespace {

// Converting a double that doesn't fit into uint64_t is undefined, so it is capped at 2^63; both
// callers have ruled out negative values.
TimeParts PartsOf(double seconds) {
    return TimeParts(static_cast<uint64_t>(std::min(seconds, 0x1p63)));
}

} // namespace

void CountdownView::Tick() {
    if (!_endTime)
        return;
    const std::optional<std::string> text = Format(static_cast<double>(*_endTime) - Time::UnixNow());
    label->SetText(text.value_or("---"));
    if (!text) {
        // First, since the handler may well start the next countdown.
        _endTime.reset();
        OnFinished();
    }
}

std::optional<std::string> EventTimerView::Format(double secondsLeft) const {
    // Exactly zero still counts as running here, and the last minute reads "0d 0h 0m".
    if (secondsLeft < 0)
        return std::nullopt;
    const TimeParts left = PartsOf(secondsLeft);
    return fmt::format("{}d {}h {}m", left.days, left.hours, left.minutes);
}

std::optional<std::string> TimerViewObsolete::Format(double secondsLeft) const {
    if (secondsLeft <= 0)
        return std::nullopt;
    const TimeParts left = PartsOf(secondsLeft);
    if (left.days > 0)
        return fmt::format("{}d {}h", left.days, left.hours);
    if (left.hours > 0)
        return fmt::format("{}h {}m", left.hours, left.minutes);
    return fmt::format("{}m {}s", left.minutes, left.seconds);
}

REGISTER_COMPONENT(EventTimerView)
REGISTER_COMPONENT(TimerViewObsolete)

} // namespace Velkor
