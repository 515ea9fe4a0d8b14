/*
 * Declares the ad unit settings and the service that stands between the game and the mediation
 * SDK. Interstitial and rewarded calls go through one bidder each, which picks the unit to show,
 * while banner and consent calls go straight to the mediation service. Both bidders are built from
 * the injected settings, so the order of the members matters.
 */
#pragma once

#include "Engine/Data/Codecs.h"
#include "Engine/Inject/Container.h"
#include "Game/Services/Advertisement/AdUnitBidder.h"
#include "Game/Services/Advertisement/AdViewers.h"
#include "Game/Services/Advertisement/IAdConsentHandler.h"

namespace Velkor {

struct AdPlatformConfig {
    std::string InterstitialId;
    std::string RewardedVideoId;
    std::string BannerId;
    /// Further units, which bid against the first.
    std::vector<std::string> BiddingInterstitialIds;
    // Only the full-screen formats have further units; the banner has a single id.
    std::vector<std::string> BiddingRewardedVideoIds;
    FIELDS(InterstitialId, RewardedVideoId, BannerId, BiddingInterstitialIds, BiddingRewardedVideoIds)
};

/// The only user of the mediation service: keeps ads loaded, shows them, and turns their events into signals.
class AdsManager : public Service,
                   public IBannerAdViewer,
                   public IInterstitialAdsViewer,
                   public IRewardedAdViewer,
                   public IAdConsentHandler {
public:
    // Turns true as the setup begins, so it says nothing about whether an ad has loaded.
    bool Initialized() const { return _initialized; }

    void ShowBannerAd() override { _mediation.Banner().Show(); }
    void HideBannerAd() override { _mediation.Banner().Hide(); }

    bool IsInterstitialReady() const override { return _interstitialBidder.IsAnyReady(); }
    // The id of the shown unit is dropped. With no unit ready nothing is shown, and the caller is
    // not told.
    void ShowInterstitial() override { _interstitialBidder.ShowBest(); }

    bool IsRewardedAdReady() const override { return _rewardedBidder.IsAnyReady(); }
    void ShowRewardedAd(Callback<bool> onRewarded) override;

    bool IsOnGDPR() const override { return _mediation.IsInConsentRegion(); }
    void ShowConsentSettings() override { _mediation.ShowConsentFlow({}); }

private:
    void Initialize() override;

    void OnMediationSdkInitialized();
    void OnRewardReceived();
    void OnRewardedAdHidden();
    void OnInterstitialAdWatched();
    void OnAdRevenuePaid(const AdInfo& ad);

    SignalBus& _signalBus = Inject();
    IAdMediation& _mediation = Inject();
    const AdPlatformConfig& _adConfig = Inject();

    // Members are initialised in the order they are declared, so _mediation and _adConfig must
    // stay above both bidders, which read them here.
    AdUnitBidder _interstitialBidder{"Interstitial", _adConfig.InterstitialId, _adConfig.BiddingInterstitialIds,
                                     _mediation.Interstitials()};
    AdUnitBidder _rewardedBidder{"Rewarded", _adConfig.RewardedVideoId, _adConfig.BiddingRewardedVideoIds,
                                 _mediation.RewardedAds()};
    // Set by ShowRewardedAd after an ad was found, and answered by the reward and hidden events.
    Callback<bool> _rewardCallback;
    bool _initialized = false;
};

} // namespace Velkor
