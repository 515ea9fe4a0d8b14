#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class IBannerAdViewer;
class IGracePeriod;
class IRemoteConfig;
class IRemoveAds;

class BannerAdsController : public Service {
public:
    /// Does nothing in grace, or while ads are removed or switched off.
    void ShowBanner();
    void HideBanner();

private:
    void Initialize() override;
    void OnRemoteConfigReady();

    SignalBus& _signalBus = Inject();
    IRemoveAds& _removeAds = Inject();
    IGracePeriod& _gracePeriod = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    IBannerAdViewer& _bannerAdViewer = Inject();
    bool _adsDisabled = false;
};

} // namespace Velkor
