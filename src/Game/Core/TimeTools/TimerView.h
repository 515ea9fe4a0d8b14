/*
 * Declares a component that follows one bound timer through a subscription, and a variant that
 * also fills an image. The values last shown stay readable while the component is disabled.
 */
#pragma once

#include "Engine/Scene/References.h"
#include "Game/Core/TimeTools/Timer.h"

namespace Velkor {

class Image;
class Label;

/// Shows what is left on a `Timer`.
class TimerView : public Component {
public:
    OptionalRef<Label> label;
    FIELDS(label)

    void Bind(Timer& timer);

    /// As last shown.
    int RemainingSeconds() const { return _shown.RemainingSeconds; }
    float Progress01() const { return _shown.Progress01; }

protected:
    virtual void Render(int remainingSeconds, float progress01);

    void HandleEnabled() override { Follow(); }
    // The timer itself stays bound, so enabling the view again can subscribe to it without another
    // `Bind`.
    void HandleDisabled() override { _subscription.Reset(); }

private:
    void Follow();
    void Show(TickInfo tick);

    Ref<Timer> _timer;
    TickInfo _shown;
    Scope _subscription{*this};
};

class TimerProgressView : public TimerView {
public:
    Ref<Image> fill;
    FIELDS_WITH_BASE(TimerView, fill)

protected:
    void Tick() override;
};

} // namespace Velkor
