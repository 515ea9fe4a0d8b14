#pragma once

#include "Engine/Inject/Container.h"

namespace Velkor {

class IGracePeriod;
class IInterstitialAdsViewer;
class IRemoteConfig;
class IRemoveAds;
struct SceneChangeSignal;

/// Counts down to the next interstitial while a level is played. Gameplay chooses the moment to show it.
class InterstitialAdsController : public Service {
public:
    /// The countdown has run out. An ad may yet have to load: see `IsInterstitialReady`.
    Event<> OnInterstitialReady;

    /// An ad is loaded, whatever the countdown says.
    bool IsInterstitialReady() const;
    /// Does nothing unless the countdown has run out.
    void ShowInterstitial();
    /// In this run.
    int InterstitialsShown() const { return _interstitialsShown; }

    /// Leaves at least that many seconds on the countdown.
    void SoftDelayTimer(float delay) { _interstitialTimeLeft = std::max(_interstitialTimeLeft, delay); }
    void ToggleTimer(bool value) { _isInterstitialTimerPaused = !value; }

private:
    void Initialize() override;
    void Tick() override;

    Task StartWhenConfigured();
    void OnSceneChange(const SceneChangeSignal& signal);
    void OnRemoteConfigReady();
    void RestartTimer();

    SignalBus& _signalBus = Inject();
    IRemoveAds& _removeAds = Inject();
    IGracePeriod& _gracePeriod = Inject();
    IRemoteConfig& _remoteConfig = Inject();
    IInterstitialAdsViewer& _interstitialAdsViewer = Inject();

    float _interstitialTimeLeft = 0;
    int _interstitialsShown = 0;
    bool _isInterstitialReady = false;
    bool _isInterstitialTimerPaused = true;
    bool _adsDisabled = false;
};

} // namespace Velkor
