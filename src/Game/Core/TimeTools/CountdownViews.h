#pragma once

#include "Engine/Scene/References.h"

namespace Velkor {

class Label;

/// Counts down to a moment by itself, without a `Timer`, and shows "---" once that has passed.
class CountdownView : public Component {
public:
    Ref<Label> label;
    FIELDS(label)

    Callback<> OnFinished;

    /// `endTime` is in Unix seconds.
    void StartTimer(uint64_t endTime) { _endTime = endTime; }

protected:
    /// Nothing when it is over.
    virtual std::optional<std::string> Format(double secondsLeft) const = 0;

    void Tick() override;

private:
    std::optional<uint64_t> _endTime;
};

/// For seasons and events: "0d 1h 30m".
class EventTimerView : public CountdownView {
    std::optional<std::string> Format(double secondsLeft) const override;
};

/// For offers and missions: the two largest units, down to "0m 5s".
class TimerViewObsolete : public CountdownView {
    std::optional<std::string> Format(double secondsLeft) const override;
};

} // namespace Velkor
