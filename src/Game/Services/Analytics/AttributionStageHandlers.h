#pragma once

#include "Engine/Core/LargeNumber.h"
#include "Engine/Inject/Inject.h"
#include "Game/Services/Analytics/AttributionSettings.h"

namespace Velkor {

class AnalyticsDataProcessor;
class AttributionManager;
class ICurrentLevel;
class IRemoteConfig;
class LevelDataProcessor;
class SignalBus;

/// Reports chosen stages when the player moves on from them.
class AttributionLevelCompletionHandler : public Service {
    void Initialize() override;
    void Report(int completedStage);

    IAttribution& _attribution = Inject();
    const AttributionSettings& _settings = Inject();
    SignalBus& _signalBus = Inject();
};

/// Watches the stage's progress, and sends each of its events once per player.
class AttributionStageEventHandler : public Service {
public:
    explicit AttributionStageEventHandler(const AttributionSettings& settings);

private:
    enum class TrackDecision { Skip, Track, NotReady };

    struct StageState {
        int stage = 0;
        LargeNumber progress;
        bool isComplete = false;

        bool operator==(const StageState&) const = default;
    };

    void Tick() override;
    /// False when an event could not be decided yet.
    bool Evaluate(const StageState& state);
    TrackDecision Decide(const AttributionStageEvent& event, const StageState& state);

    IAttribution& _attribution = Inject();
    AttributionManager& _attributionManager = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    AnalyticsDataProcessor& _analyticsDataProcessor = Inject();
    ICurrentLevel& _currentLevel = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    /// In the order in which a player reaches them.
    std::vector<AttributionStageEvent> _events;
    std::optional<StageState> _evaluated;
};

} // namespace Velkor
