#pragma once

#include "Game/Services/Analytics/Listeners/AnalyticsListener.h"

namespace Velkor {

// These send nothing: they count, for the summary that goes out when the stage is complete.

class AbilityUsageAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
};

class InterstitialAdsAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
};

class RewardedAdsAnalyticsListener : public AnalyticsListener {
    void Initialize() override;
};

class LevelUpgradesAnalyticsListener : public AnalyticsListener {
    enum PatternDigit { Trap, Enemy, Speed };

    void Initialize() override;
    void Note(PatternDigit upgrade);
};

/// Counts game time spent in levels, and one visit for each run of the game that enters one.
class PlaytimeAnalyticsListener : public AnalyticsListener {
    static constexpr float PlaytimeUpdateInterval = 5;

    void Initialize() override;
    void Tick() override;
    void CreditRunningInterval();

    float _timeLeftToUpdate = PlaytimeUpdateInterval;
    bool _isTimerRunning = false;
    bool _isSessionLogged = false;
};

} // namespace Velkor
