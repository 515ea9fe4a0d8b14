/*
 * Runs the countdown between interstitials and shows one when gameplay asks and the countdown has
 * run out. Each tick lowers the time left; when it falls below zero outside grace, a flag is set
 * and the event raised. Showing an ad, earning a reward or buying a product clears the flag and
 * starts a new interval. The countdown and the loading of an ad are separate conditions, and
 * gameplay has to look at both.
 */
#include "Game/Services/Advertisement/InterstitialAdsController.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Waits.h"
#include "Game/Core/RemoteConfig/IRemoteConfig.h"
#include "Game/Core/RemoveAds/IRemoveAds.h"
#include "Game/Core/Signals/AdSignals.h"
#include "Game/Core/Signals/AppSignals.h"
#include "Game/Core/Signals/StoreSignals.h"
#include "Game/Services/Advertisement/AdViewers.h"
#include "Game/Services/Advertisement/IGracePeriod.h"

namespace Velkor {

namespace {

constexpr float SecondsAfterEnteringLevel = 10;

} // namespace

bool InterstitialAdsController::IsInterstitialReady() const {
    return !_adsDisabled && _interstitialAdsViewer.IsInterstitialReady();
}

void InterstitialAdsController::ShowInterstitial() {
    // _isInterstitialReady is the countdown's flag, not the method of a similar name that asks for
    // a loaded ad.
    if (_removeAds.IsActive() || _adsDisabled || !_isInterstitialReady || _gracePeriod.IsOnGrace())
        return;

    _interstitialAdsViewer.ShowInterstitial();
    ++_interstitialsShown;
    RestartTimer();
}

void InterstitialAdsController::Initialize() {
    // With ads already removed, nothing is subscribed and the countdown never starts. Tick checks
    // again for a removal during the run.
    if (_removeAds.IsActive())
        return;

    StartWhenConfigured();
    _signalBus.Subscribe<SceneChangeSignal>(*this, &InterstitialAdsController::OnSceneChange);
    _signalBus.Subscribe<RewardedAdShownSignal>(*this, &InterstitialAdsController::RestartTimer);
    _signalBus.Subscribe<ProductPurchasedSignal>(*this, &InterstitialAdsController::RestartTimer);
    // AdsManager fires this when the ad is displayed, so the interval is counted anew from that
    // moment, after the restart in ShowInterstitial.
    _signalBus.Subscribe<InterstitialAdShownSignal>(*this, &InterstitialAdsController::RestartTimer);
    _signalBus.Subscribe<RemoteConfigReadySignal>(*this, &InterstitialAdsController::OnRemoteConfigReady);
    OnRemoteConfigReady();
}

void InterstitialAdsController::Tick() {
    if (_isInterstitialTimerPaused || _removeAds.IsActive())
        return;

    // Time goes on falling during grace, so a countdown that ran out there becomes ready on the
    // first running tick after grace ends. The flag keeps the event to one per countdown.
    _interstitialTimeLeft -= Time::Delta();
    if (_isInterstitialReady || _interstitialTimeLeft >= 0 || _gracePeriod.IsOnGrace())
        return;

    _isInterstitialReady = true;
    OnInterstitialReady.Raise();
    Log::Info("[INTERSTITIAL] Interstitial ad is ready");
}

Task InterstitialAdsController::StartWhenConfigured() {
    // The first delay is a remote value, so it is read only once the settings are in. It
    // overwrites whatever time was left.
    co_await Until(*this, [this] { return _remoteConfig.Initialized(); });
    _interstitialTimeLeft = _remoteConfig.GetFloat(RemoteConfigKeys::IntFirst);
    ToggleTimer(true);
}

void InterstitialAdsController::OnSceneChange(const SceneChangeSignal& signal) {
    const bool isLevel = signal.Scene == GameScene::Game || signal.Scene == GameScene::ZombieGameplay;
    ToggleTimer(isLevel);
    // A level entered with 3 seconds left gets 10, and one entered with 40 keeps 40.
    if (isLevel)
        SoftDelayTimer(SecondsAfterEnteringLevel);
}

void InterstitialAdsController::OnRemoteConfigReady() {
    _adsDisabled = _remoteConfig.GetBoolean(RemoteConfigKeys::DisableAds);
}

void InterstitialAdsController::RestartTimer() {
    // Both are reset together; with the flag left set, Tick would not announce the next
    // interstitial.
    _isInterstitialReady = false;
    _interstitialTimeLeft = _remoteConfig.GetFloat(RemoteConfigKeys::IntInterval);
}

} // namespace Velkor
