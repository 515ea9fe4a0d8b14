#pragma once

#include "Engine/Core/Reactive.h"

namespace Velkor {

struct AdInfo {
    /// What this one showing pays, in dollars.
    double revenue = 0;
    std::string networkName;
    std::string revenuePrecision;
    std::string adUnitId;
    std::string placement;
    std::string adFormat;
};

/// The units of one format that takes the whole screen. Each holds at most one loaded ad.
class IFullScreenAds {
public:
    virtual ~IFullScreenAds() = default;

    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;

    Event<AdInfo> OnLoaded;
    /// With the expired ad and the new one.
    Event<AdInfo, AdInfo> OnExpiredAdReloaded;
    Event<> OnDisplayed;
    Event<AdInfo> OnRevenuePaid;
    /// Of rewarded ads only. Some networks report it after `OnHidden`.
    Event<> OnRewardReceived;
    Event<> OnHidden;
};

/// The strip at the bottom centre of the screen.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;

    virtual void Create(const std::string& adUnitId) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// How much of the screen it covers now, in UI units.
    virtual const Reactive<float>& CoveredHeight() const = 0;

    Event<AdInfo> OnRevenuePaid;
};

/// The service that gets ads from the networks.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;

    virtual IFullScreenAds& Interstitials() = 0;
    virtual IFullScreenAds& RewardedAds() = 0;
    virtual IBannerAd& Banner() = 0;

    virtual bool IsInConsentRegion() const = 0;
    /// Lets a player revise their choice. `onCompleted` hears whether the form could be shown.
    virtual void ShowConsentFlow(Callback<bool> onCompleted) = 0;

    Event<> OnInitialized;
};

} // namespace Velkor
