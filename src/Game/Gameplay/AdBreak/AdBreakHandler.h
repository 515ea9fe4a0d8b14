#pragma once

#include "Engine/Engine.h"

namespace Velkor {

class AdBreakFlow;
class InterstitialAdsController;
class LevelDataProcessor;
class PlayerDataProcessor;

/// Turns each interstitial that falls due in a level into an ad break.
class AdBreakHandler final : public Service {
public:
    struct Settings {
        int blobRewardAmount = 0;
        int goldRewardAmount = 0;
        /// Every so many interstitials of a run also pay gold; 0 for never.
        int goldRewardInterval = 0;
        FIELDS(blobRewardAmount, goldRewardAmount, goldRewardInterval)
    };

    /// Ahead of the ad, with the blobs and the gold that will be paid.
    Event<int, int> OnAdBreakReady;

private:
    void Initialize() override;

    InterstitialAdsController& _interstitialAdsController = Inject();
    AdBreakFlow& _adBreakFlow = Inject();
};

/// Announces, shows and pays one ad break. It is run-long, so that leaving the level escapes neither ad nor reward.
class AdBreakFlow final : public Service {
public:
    /// Takes the place of a break that still waits for its ad, or one ad would pay for both.
    void Start(Callback<int, int> announce) { _running = Run(std::move(announce)); }

private:
    Task Run(Callback<int, int> announce);
    int GoldFor(int interstitialNumber) const;

    const AdBreakHandler::Settings& _settings = Inject();
    InterstitialAdsController& _interstitialAdsController = Inject();
    LevelDataProcessor& _levelDataProcessor = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();
    TaskSlot _running;
};

} // namespace Velkor
