/*
 * Feeds the progression service with start-up, plain events, level results and experiment tags.
 * Every path first asks Recipient, which gives null for a copy that is not from the store, and
 * then does nothing further with the service. The three level calls differ only in their status
 * and meet in LogLevel, so the level name is built in one place.
 */
#include "Game/Services/Analytics/ProgressionAnalytics.h"

#include "Engine/Core/NumberFormat.h"
#include "Engine/Inject/SignalBus.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/Signals/AppSignals.h"

namespace Velkor {

void ProgressionAnalyticsInitializer::StartInitialization() {
    if (IProgressionAnalytics* service = Recipient()) {
        service->Start();
        Log::Info("[ANALYTICS] The progression service is initialised");
    }
    _initialized = true;
}

void ProgressionEventsLogger::LogEvent(std::string_view eventName) {
    if (IProgressionAnalytics* service = Recipient())
        service->SendDesignEvent(eventName);
}

void ProgressionEventsLogger::LogLevelStartEvent(int level, std::string_view group) {
    LogLevel(ProgressionStatus::Start, level, group);
}

void ProgressionEventsLogger::LogLevelCompleteEvent(int level, std::string_view group) {
    LogLevel(ProgressionStatus::Complete, level, group);
}

void ProgressionEventsLogger::LogLevelFailedEvent(int level, std::string_view group) {
    LogLevel(ProgressionStatus::Fail, level, group);
}

void ProgressionEventsLogger::LogLevel(ProgressionStatus status, int level, std::string_view group) {
    if (IProgressionAnalytics* service = Recipient())
        service->SendProgressionEvent(status, "Level_" + FormatPadded(level, 4), group);
}

void AbVariantDimensionUpdater::Initialize() {
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, [this](const RemoteConfigReadySignal& ready) {
        if (Recipient())
            SetDimensions(ready.RemoteConfig->GetString(RemoteConfigKeys::ABVariantName));
    });
}

// Splits at the slashes: "shop/b/x" gives the experiment "shop" and the group "b", and the rest is
// dropped. Without a slash both stay unset.
void AbVariantDimensionUpdater::SetDimensions(const std::string& variant) {
    std::optional<std::string> experiment, group;
    if (const size_t slash = variant.find('/'); slash != std::string::npos) {
        const std::string rest = variant.substr(slash + 1);
        experiment = variant.substr(0, slash);
        // If there is no second slash, find returns npos and substr takes all that is left.
        group = rest.substr(0, rest.find('/'));
    }
    // Recipient is not tested again: the caller has done so, and its answer is fixed once the
    // validator is built. Both dimensions are passed even when unset.
    Recipient()->SetCustomDimension(1, experiment);
    Recipient()->SetCustomDimension(2, group);
}

} // namespace Velkor
