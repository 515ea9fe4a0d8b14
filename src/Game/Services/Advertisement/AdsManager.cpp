/*
 * Brings up the mediation SDK, keeps its ads loaded and passes its events on as signals. Once the
 * SDK is ready, the banner and both bidders load, the events are subscribed, and a repeating timer
 * retries units that have no ad. A rewarded ad's outcome reaches the caller through one stored
 * callback.
 */
#include "Game/Services/Advertisement/AdsManager.h"
#include "Engine/Core/Waits.h"
#include "Game/Core/Signals/AdSignals.h"

namespace Velkor {

namespace {

constexpr float ReloadSeconds = 5;

} // namespace

void AdsManager::ShowRewardedAd(Callback<bool> onRewarded) {
    const std::optional<std::string> unit = _rewardedBidder.ShowBest();
    if (!unit)
        return onRewarded(false);

    // One callback is held at a time, so a new rewarded ad replaces that of the one before. The
    // unit just shown is asked for its next ad at once, without waiting for the timer.
    _rewardCallback = std::move(onRewarded);
    _mediation.RewardedAds().Load(*unit);
}

void AdsManager::Initialize() {
    _mediation.OnInitialized.Subscribe(*this, &AdsManager::OnMediationSdkInitialized);
    // An SDK that is already up may have raised its event before the subscription, so the setup is
    // then called directly.
    if (_mediation.IsInitialized())
        OnMediationSdkInitialized();
    else
        _mediation.Start();
}

void AdsManager::OnMediationSdkInitialized() {
    // The setup can be reached by the event and by the direct call. The exchange lets only the
    // first through, so nothing is subscribed twice.
    if (std::exchange(_initialized, true))
        return;
    Log::Info("[ADS] The ad mediation SDK is initialised");

    IBannerAd& banner = _mediation.Banner();
    banner.Create(_adConfig.BannerId);
    banner.Load();
    // The bidders subscribed to load events in their constructors, so loading can start before the
    // subscriptions below.
    _rewardedBidder.LoadAll();
    _interstitialBidder.LoadAll();

    IFullScreenAds& rewarded = _mediation.RewardedAds();
    IFullScreenAds& interstitials = _mediation.Interstitials();
    rewarded.OnHidden.Subscribe(*this, &AdsManager::OnRewardedAdHidden);
    rewarded.OnRewardReceived.Subscribe(*this, &AdsManager::OnRewardReceived);
    for (const auto* revenuePaid : {&banner.OnRevenuePaid, &rewarded.OnRevenuePaid, &interstitials.OnRevenuePaid})
        revenuePaid->Subscribe(*this, &AdsManager::OnAdRevenuePaid);
    interstitials.OnDisplayed.Subscribe(*this, &AdsManager::OnInterstitialAdWatched);

    Every(*this, ReloadSeconds, [this] {
        _interstitialBidder.LoadAllNotReady();
        _rewardedBidder.LoadAllNotReady();
    });
    _signalBus.Fire(AdsInitializedSignal{});
}

void AdsManager::OnRewardReceived() {
    _rewardCallback.CallOnce(true);
    // Fired on the reward and not on display; InterstitialAdsController restarts its countdown on
    // it.
    _signalBus.Fire(RewardedAdShownSignal{});
}

// If the ad closes before its reward is reported, the caller hears false first and true
// afterwards.
void AdsManager::OnRewardedAdHidden() {
    // The callback stays, for a reward that is reported late.
    _rewardCallback(false);
}

void AdsManager::OnInterstitialAdWatched() {
    _signalBus.Fire(InterstitialAdShownSignal{});
    _signalBus.Fire(InterstitialAdShownAnalyticsSignal{});
}

void AdsManager::OnAdRevenuePaid(const AdInfo& ad) {
    _signalBus.Fire(AdRevenuePaidSignal{ad.revenue, ad.networkName, ad.adUnitId, ad.placement, ad.adFormat});
}

} // namespace Velkor
