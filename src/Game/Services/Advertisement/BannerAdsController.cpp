/*
 * Decides whether the banner may appear and passes permitted requests to the viewer. Showing is
 * checked against removed ads, the remote switch and the grace period, while hiding goes through
 * unconditionally.
 */
#include "Game/Services/Advertisement/BannerAdsController.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Services/Advertisement/AdViewers.h"
#include "Game/Services/Advertisement/IGracePeriod.h"

namespace Velkor {

void BannerAdsController::ShowBanner() {
    if (!_removeAds.IsActive() && !_adsDisabled && !_gracePeriod.IsOnGrace())
        _bannerAdViewer.ShowBannerAd();
}

void BannerAdsController::HideBanner() {
    _bannerAdViewer.HideBannerAd();
}

void BannerAdsController::Initialize() {
    // The end of grace is announced only in a run that began in it, so otherwise there is nothing
    // to wait for.
    if (_gracePeriod.IsOnGrace())
        _gracePeriod.OnGraceEnded.Subscribe(*this, &BannerAdsController::ShowBanner);
    _signalBus.Subscribe<RemoveAdsActivatedSignal>(*this, &BannerAdsController::HideBanner);
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &BannerAdsController::OnRemoteConfigReady);
    // The settings may have arrived before the subscription, so they are also read now.
    OnRemoteConfigReady();
}

void BannerAdsController::OnRemoteConfigReady() {
    _adsDisabled = _remoteConfig.GetBoolean(RemoteConfigKeys::DisableAds);
    // Turning the switch off again does not bring the banner back; that takes another ShowBanner.
    if (_adsDisabled)
        HideBanner();
}

} // namespace Velkor
