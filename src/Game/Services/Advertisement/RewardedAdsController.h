#pragma once

#include "Engine/Inject/Container.h"
#include "Game/Services/Advertisement/RewardedAdPlacements.h"

namespace Velkor {

class IRewardedAdViewer;
class PlayerDataProcessor;

/// Where every feature asks for a rewarded ad. A skip-ads ticket is spent in place of one.
class RewardedAdsController : public Service {
public:
    /// A ticket is held or an ad is ready: an ad button may be enabled.
    bool CanConsumeRewardedAd() const;
    bool IsRewardedAdReady() const;

    /// `rewardCallback` may be called at once, much later, or with false and then with true.
    /// `adWatchedCallback` follows a true only when an ad, and no ticket, earned it.
    void ShowRewardedAd(std::string placementName, Callback<bool> rewardCallback, Callback<> adWatchedCallback = {});

private:
    void OnRewardedAdComplete(bool earned);

    SignalBus& _signalBus = Inject();
    IRewardedAdViewer& _rewardedAdViewer = Inject();
    PlayerDataProcessor& _playerDataProcessor = Inject();

    // The latest request, kept after its ad has gone because a reward can be reported late.
    std::string _placementName;
    Callback<bool> _rewardCallback;
    Callback<> _adWatchedCallback;
};

} // namespace Velkor
