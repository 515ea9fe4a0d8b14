#pragma once

#include "Engine/Core/Event.h"

namespace Velkor {

// The ways of putting an ad on screen. Whether one may be shown is for the controllers to say.

class IBannerAdViewer {
public:
    virtual ~IBannerAdViewer() = default;

    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
};

class IInterstitialAdsViewer {
public:
    virtual ~IInterstitialAdsViewer() = default;

    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
};

class IRewardedAdViewer {
public:
    virtual ~IRewardedAdViewer() = default;

    virtual bool IsRewardedAdReady() const = 0;
    /// The answer is false at once when no ad is ready. A false may still be followed by a true.
    virtual void ShowRewardedAd(Callback<bool> onRewarded) = 0;
};

} // namespace Velkor
