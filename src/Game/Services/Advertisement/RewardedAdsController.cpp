/*
 * Grants a reward in one of two ways: a skip-ads ticket pays for it on the spot, or the request is
 * stored and an ad is shown, with the outcome arriving in a callback. Both ways end in
 * AdRewardReceivedSignal, but only a watched ad also fires the analytics signal.
 */
#include "Game/Services/Advertisement/RewardedAdsController.h"
#include "Game/Core/Database/PlayerDataProcessor.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Services/Advertisement/AdViewers.h"

namespace Velkor {

bool RewardedAdsController::CanConsumeRewardedAd() const {
    return _playerDataProcessor.SkipAds().Value() > 0 || IsRewardedAdReady();
}

bool RewardedAdsController::IsRewardedAdReady() const {
    return _rewardedAdViewer.IsRewardedAdReady();
}

void RewardedAdsController::ShowRewardedAd(std::string placementName, Callback<bool> rewardCallback,
                                           Callback<> adWatchedCallback) {
    // The ticket path leaves the stored request alone, so a late report for an earlier ad still
    // finds its own callbacks.
    if (_playerDataProcessor.Data().skipAdsAmount > 0) {
        rewardCallback(true);
        _playerDataProcessor.RemoveSkipAds(1);
        _playerDataProcessor.Process();
        _signalBus.Fire(AdRewardReceivedSignal{std::move(placementName)});
        return;
    }

    _placementName = std::move(placementName);
    _rewardCallback = std::move(rewardCallback);
    _adWatchedCallback = std::move(adWatchedCallback);
    _rewardedAdViewer.ShowRewardedAd({*this, &RewardedAdsController::OnRewardedAdComplete});
}

void RewardedAdsController::OnRewardedAdComplete(bool earned) {
    _rewardCallback(earned);
    if (!earned)
        return;

    _adWatchedCallback();
    // Copied, not moved: the next signal needs the name as well.
    _signalBus.Fire(RewardedAdShownAnalyticsSignal{_placementName});
    _signalBus.Fire(AdRewardReceivedSignal{_placementName});
}

} // namespace Velkor
