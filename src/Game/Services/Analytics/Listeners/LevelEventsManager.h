#pragma once

#include "Game/Services/Analytics/Listeners/AnalyticsListener.h"

namespace Velkor {

class DeckDataProcessor;
class LevelDataProcessor;
class UpgradeDataProcessor;

/// Frames each stage with two events, the second a summary of how it was played.
class LevelEventsManager : public AnalyticsListener {
    void Initialize() override;
    void StartStage(int stage);
    void SendSummary();

    LevelDataProcessor& _level = Inject();
    DeckDataProcessor& _deck = Inject();
    UpgradeDataProcessor& _upgrades = Inject();
};

} // namespace Velkor
