/*
 * Sends attribution events for stages in two ways. One handler reacts to the move to the next
 * stage and looks up the stage just left; the other polls the saved level data every tick and
 * compares it with its list of events. The second records each event name it has sent in the
 * analytics data, which is what keeps it from sending one twice.
 */
#include "Game/Services/Analytics/AttributionStageHandlers.h"

#include "Engine/Inject/SignalBus.h"
#include "Game/Core/Database/AnalyticsDataProcessor.h"
#include "Game/Core/Database/LevelDataProcessor.h"
#include "Game/Core/LevelSystem/ICurrentLevel.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/GameplaySignals.h"
#include "Game/Services/Analytics/AttributionManager.h"

namespace Velkor {

void AttributionLevelCompletionHandler::Initialize() {
    _signalBus.Subscribe<NextStageSignal>(*this, [this](const NextStageSignal& next) { Report(next.Stage - 1); });
}

void AttributionLevelCompletionHandler::Report(int completedStage) {
    Log::Info("[ATTRIBUTION] Stage {} is completed", completedStage);
    // Only the first entry for a stage is used; a duplicate further down is not sent.
    const auto event = std::ranges::find(_settings.levelEvents, completedStage, &AttributionLevelEvent::level);
    if (event == _settings.levelEvents.end())
        return;
    Log::Info("[ATTRIBUTION] Event {} for stage {}", event->key, event->level);
    _attribution.TrackEvent(event->key);
}

AttributionStageEventHandler::AttributionStageEventHandler(const AttributionSettings& settings)
    : _events(settings.stageEvents) {
    // Both are needed: the token is what gets sent, the name is how it is remembered.
    std::erase_if(_events, [](const auto& event) { return event.eventName.empty() || event.token.empty(); });
    // Relies on the enum order Started, Achieved, Complete. Achieved events at 50 and 25 percent
    // are sorted to 25, 50, between the other two types.
    std::ranges::stable_sort(_events, {}, [](const auto& event) { return std::pair(event.type, event.percent); });
}

void AttributionStageEventHandler::Tick() {
    if (!_attributionManager.Initialized())
        return;
    const Database::LevelData& level = _levelDataProcessor.Data();
    const StageState state{level.currentLevel, level.levelBlobsProgress, level.isLevelComplete};
    // A state is remembered only once every event is decided. Otherwise the next tick tries it
    // again, even if nothing has changed.
    if (state != _evaluated && Evaluate(state))
        _evaluated = state;
}

bool AttributionStageEventHandler::Evaluate(const StageState& state) {
    bool hasSent = false;
    bool isDecided = true;
    for (const AttributionStageEvent& event : _events) {
        if (event.stage != state.stage || _analyticsDataProcessor.HasFiredStageEvent(event.eventName))
            continue;
        const TrackDecision decision = Decide(event, state);
        // One undecided event does not stop the loop, so a start can go out while the target is
        // still unknown.
        isDecided &= decision != TrackDecision::NotReady;
        if (decision == TrackDecision::Track) {
            Log::Info("[ATTRIBUTION] Event {} of stage {}", event.eventName, event.stage);
            _attribution.TrackEvent(event.token);
            _analyticsDataProcessor.MarkStageEventFired(event.eventName);
            hasSent = true;
        }
    }
    // Saves once for the whole batch.
    if (hasSent)
        _analyticsDataProcessor.Process();
    return isDecided;
}

auto AttributionStageEventHandler::Decide(const AttributionStageEvent& event, const StageState& state)
    -> TrackDecision {
    // A completed stage sends all its remaining events, whatever the target or progress.
    if (event.type == AttributionStageEventType::Started || state.isComplete)
        return TrackDecision::Track;
    if (event.type == AttributionStageEventType::Complete)
        return TrackDecision::Skip;
    // Until then the target may be another than the one that the player will see.
    if (!_remoteConfig.Initialized() || _currentLevel.Stage() != state.stage)
        return TrackDecision::NotReady;
    const LargeNumber target = _currentLevel.LevelSettings().targetMoney;
    // Multiplies both sides to avoid dividing. With target 200 and 50 percent, progress 100 gives
    // 10000 against 10000 and is sent; 99 gives 9900 and is not. A zero target would otherwise be
    // met at no progress.
    return target > 0 && state.progress * 100 >= target * event.percent ? TrackDecision::Track : TrackDecision::Skip;
}

} // namespace Velkor
