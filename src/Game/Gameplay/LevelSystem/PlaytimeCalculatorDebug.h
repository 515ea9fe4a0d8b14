#pragma once

#include "Engine/Engine.h"
#include "Game/Core/Signals/GameplaySignals.h"

namespace Velkor {

/// Logs how long a stage took in game time, for tuning its pace.
class PlaytimeCalculatorDebug final : public Service {
    void Initialize() override {
        _signalBus.Subscribe<StageCompleteSignal>(
            *this, [this] { Log::Info("Stage is complete! Completion time: {}", _time); });
    }

    void Tick() override { _time += Time::Delta(); }

    SignalBus& _signalBus = Inject();
    float _time = 0;
};

} // namespace Velkor
