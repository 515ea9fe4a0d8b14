#pragma once

#include "Engine/Inject/Inject.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Database/AnalyticsDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Services/Analytics/EventLoggers.h"

namespace Velkor {

/// What the listeners share: they hear signals, count in the analytics record, and send events with parameters.
class AnalyticsListener : public Service {
protected:
    /// The handler takes the signal or nothing.
    template <class Signal>
    void On(auto handler) {
        _signalBus.Subscribe<Signal>(*this, std::move(handler));
    }

    void Send(std::string_view eventName, const AnalyticsParameters& parameters) {
        _logger.LogEvent(eventName, parameters);
    }

    AnalyticsParameter Level() const { return {"level", _currentLevel.Stage()}; }
    AnalyticsParameter Playtime() const { return {"playtime", _record.Data().currentLevelProgression.playtime}; }
    AnalyticsParameter TotalPlaytime() const { return {"total_playtime", _record.Data().totalPlaytime}; }
    static AnalyticsParameter GoldOwned(LargeNumber gold) { return {"gold_owned", gold.ToInt()}; }

    AnalyticsDataProcessor& _record = Inject();

private:
    SignalBus& _signalBus = Inject();
    IAdvancedEventsLogger& _logger = Inject();
    ICurrentLevel& _currentLevel = Inject();
};

} // namespace Velkor
